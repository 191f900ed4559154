package zorbi.host;

/** Ends the program with one line for the user and an exit status. */
public final class Failure extends RuntimeException {
    private static final long serialVersionUID = 1;

    private final int status;

    private Failure(int status, String message) {
        super(message);
        this.status = status;
    }

    /** The session ran, but not to a good end. */
    public static Failure ofRun(String message) {
        return new Failure(1, message);
    }

    /** The session cannot run as it was asked for. */
    public static Failure ofUsage(String message) {
        return new Failure(2, message);
    }

    public Failure at(String place) {
        return new Failure(status, place + ": " + getMessage());
    }

    int status() {
        return status;
    }
}
