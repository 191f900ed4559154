/*
 * Keeps the latest failure as one text in the session and shows it before handing control back to
 * the host. Writing and showing are separate, so a failed set-up can record its cause deep down
 * and leave the showing to its caller.
 */
#include "app/ErrorText.h"

#include "app/AppSession.h"
#include "engine/core/Log.h"
#include "engine/platform/MessageBox.h"
#include "interface/QJInterface.h"

namespace zorbi {

void setErrorText(const ErrorSite& site, std::string_view message) {
    AppSession& session = AppSession::get();
    // Doubled braces print as single ones: lesson L1 and message "no audio" give
    // A.cpp__init__12__{L1<<no audio>>}.
    session.errorText =
        fmt::format("{}__{}__{}__{{{}<<{}>>}}", site.file, site.function, site.line, session.getLesson(), message);
}

void setErrorText(const ErrorSite& site, const std::exception& failure, std::string_view message) {
    if (const auto* known = dynamic_cast<const SetupError*>(&failure)) {
        // The error's own site wins over the caller's, and a fixed message is ignored.
        setErrorText(known->site(), known->what());
    } else if (message.empty()) {
        setErrorText(site, failure.what());
    } else {
        // The fixed message hides the cause, which whoever mends the lesson will want to know.
        engine::logError("{} {}: {}", site.file, site.function, failure.what());
        setErrorText(site, message);
    }
}

void showErrorAndLeave() {
    engine::messageBox::show("Error", AppSession::get().errorText);
    QJInterface::clickBackToAppController();
}

void showErrorAndLeave(const ErrorSite& site, std::string_view message) {
    setErrorText(site, message);
    showErrorAndLeave();
}

void leaveForLostNetwork() {
    QJInterface::showHttpPostFailedAlertView("由于网络故障，题目下载失败，请检查网络后重新进入", "好");
    QJInterface::clickBackToAppController();
}

}  // namespace zorbi
