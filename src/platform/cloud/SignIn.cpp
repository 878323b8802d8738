/*
 * Simulates three ways to sign in, each of which first waits for its service. The anonymous one
 * keeps a flag, while the social and system ones make a user id from an account name in the
 * settings. The social one also leaves a file in the data folder, by which `Initialize` knows the
 * session on the next run.
 */
#include "platform/cloud/SignIn.h"

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"

using namespace Engine;

namespace Platform {

namespace {

std::filesystem::path SessionFile() {
    return Application::DataFolder() / "social-session";
}

/// The provider goes in front, so that accounts of one name with two providers are two users.
std::optional<std::string> UserIdOf(std::string_view provider, std::string_view setting) {
    const std::string account = Settings::Get().Text(setting);
    return account.empty() ? std::nullopt : std::optional(Format("{0}:{1}", provider, account));
}

} // namespace

Task<bool> CloudSignIn::SignInAnonymously() {
    if (co_await Reach()) {
        // Set but never cleared here: after one success, a later call still gives true when the
        // service fails.
        m_HasUser = true;
    }
    co_return m_HasUser;
}

Task<> SocialSignIn::Initialize() {
    if (co_await Reach()) {
        m_Initialized = true;
        std::error_code unreadable;
        // The file's presence is the session; its contents are not read. With the error code, a
        // path that cannot be examined counts as logged out instead of throwing.
        m_LoggedIn = std::filesystem::is_regular_file(SessionFile(), unreadable);
    }
}

Task<std::optional<std::string>> SocialSignIn::LogIn(std::vector<std::string> readPermissions) {
    const auto userId = co_await Reach() ? UserIdOf("social", "SignIn.SocialAccount") : std::nullopt;
    if (userId) {
        Files::Write(SessionFile(), Join(readPermissions, "\n"));
        m_LoggedIn = true;
    }
    co_return userId;
}

void SocialSignIn::LogOut() {
    m_LoggedIn = false;
    std::filesystem::remove(SessionFile());
}

Task<std::optional<std::string>> SystemSignIn::LogIn() {
    co_return co_await Reach() ? UserIdOf("system", "SignIn.SystemAccount") : std::nullopt;
}

} // namespace Platform
