/*
 * Logs the player in through two account providers and reports the user id by callback. `Login`
 * stores the callback and starts `AwaitLogin`, which waits for the platform and calls back on
 * success. The Facebook service asks the platform whether a session exists, while the Apple one
 * goes by its own stored flag.
 */
#include "services/cloud/signin/SignInServices.h"

#include "framework/logging/Logging.h"
#include "platform/cloud/SignIn.h"
#include "platform/storage/LocalStore.h"
#include "services/cloud/Bookkeeping.h"

using namespace Engine;
using namespace Platform;

namespace Dorevi {

static const Zelkra::Logger s_Log = Zelkra::LoggingConfiguration::GetLogger<FacebookService>();

Task<> FacebookService::Init() {
    if (SocialSignIn::Get().IsInitialized()) {
        co_return;
    }
    co_await SocialSignIn::Get().Initialize();
    // `Initialize` can end without success, so the outcome is asked for.
    s_Log.Debug(SocialSignIn::Get().IsInitialized() ? "#### Facebook SDK - initialized"
                                                    : "#### Failed to Initialize the Facebook SDK");
}

bool FacebookService::LoggedIn() const {
    return SocialSignIn::Get().IsLoggedIn();
}

void FacebookService::Login(LoginCallback onLoggedIn) {
    m_LoggedInAction = std::move(onLoggedIn);
    AwaitLogin();
}

Task<> FacebookService::AwaitLogin() {
    const std::optional<std::string> userId = co_await SocialSignIn::Get().LogIn({"public_profile"});
    // Taken out before the call, so that it runs at most once and may itself start a new login.
    if (const LoginCallback action = std::exchange(m_LoggedInAction, nullptr); action && userId) {
        action(this, true, *userId);
    }
}

void FacebookService::Logout() {
    SocialSignIn::Get().LogOut();
}

bool AppleSignInService::LoggedIn() const {
    return LocalStore::Get().GetInt(Bookkeeping::SystemSignInLinked) == 1;
}

void AppleSignInService::Login(LoginCallback onLoggedIn) {
    m_LoggedInAction = std::move(onLoggedIn);
    Console::Info("#### wanna sign in with Apple");
    AwaitLogin();
}

Task<> AppleSignInService::AwaitLogin() {
    if (const std::optional<std::string> userId = co_await SystemSignIn::Get().LogIn()) {
        // Set before the callback, so that `LoggedIn` is already true for whatever the callback
        // does.
        SetLinked();
        if (const LoginCallback action = std::exchange(m_LoggedInAction, nullptr)) {
            action(this, true, *userId);
        }
    }
}

void AppleSignInService::Logout() {
    LocalStore::Get().SetInt(Bookkeeping::SystemSignInLinked, 0);
}

void AppleSignInService::SetLinked() {
    LocalStore::Get().SetInt(Bookkeeping::SystemSignInLinked, 1);
}

} // namespace Dorevi
