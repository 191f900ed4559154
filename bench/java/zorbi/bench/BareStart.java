package zorbi.bench;

/** What our start-up is measured against: a virtual machine that opens a GL context and clears it. */
public final class BareStart {
    private BareStart() {}

    public static void main(String[] arguments) {
        System.loadLibrary("bare");
        clear();
        System.out.println("@drawn");
        Runtime.getRuntime().halt(0);
    }

    private static native void clear();
}
