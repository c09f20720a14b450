// Push registration at start-up, and the share offer: sign-in, the share dialog and its reward.
// The sign-in's token stays inside the social service; the shell only asks whether one exists.
#include "shell/service_call.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

constexpr const char* kShareName = "Quorvel Escape";
constexpr const char* kShareCaption = "I Like this Game";
constexpr const char* kReadPermission = "public_profile";

}  // namespace

void ShellMc::start_push() {
    callService("push", [this] {
        const engine::PushNotifications& push = context_.services.push;
        if (!push.isSupported()) return;
        if (!push.notificationsAvailable()) return;
        setupOneSignal();
    });
}

void ShellMc::setupOneSignal() {
    callService("push", [this] {
        context_.services.push.setup(context_.settings.pushApplicationId,
                                     context_.settings.pushSenderNumber, true);
    });
}

void ShellMc::start_facebook() {
    callService("social", [this] {
        if (!context_.services.social.isSupported()) return;
        createfacefook();
    });
}

void ShellMc::createfacefook() {
    callService("social", [this] {
        engine::SocialService& social = context_.services.social;
        if (!social.isSupported()) return;
        social.initialise(context_.settings.socialApplicationId, "");
        social.listen(token_, socialEvents(false));
    });
}

// The service has one listener: the share dialog's results come with the sign-in events.
engine::SocialEvents ShellMc::socialEvents(bool withShareResult) {
    engine::SocialEvents events;
    events.signedIn = [this] { onFacebookEvent1(); };
    events.signedOut = [this] { onFacebookEvent(); };
    events.signInCancelled = [this] { onFacebookEvent(); };
    events.signInFailed = [this] { onFacebookEvent(); };
    // A cancelled or failed dialog gives nothing and leaves the offer for another try.
    if (withShareResult) events.shareFinished = [this] { doFacebookAction(); };
    return events;
}

void ShellMc::postFun() {
    callService("social", [this] {
        engine::SocialService& social = context_.services.social;
        if (!social.isSupported()) return;
        // The sign-in's outcome is not waited for: once signed in, the player presses again.
        if (!social.isSignedIn()) {
            social.signIn({kReadPermission});
            return;
        }
        postFun1();
    });
}

void ShellMc::postFun1() {
    callService("share", [this] {
        engine::SocialService& social = context_.services.social;
        social.listen(token_, socialEvents(true));
        social.share({kShareName, kShareCaption, _urlStr, _image_url});
    });
}

void ShellMc::doFacebookAction() {
    coins_->FBShareSuccess();
}

}  // namespace shell
