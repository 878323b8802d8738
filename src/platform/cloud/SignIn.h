#pragma once

#include "platform/RemoteService.h"

namespace Platform {

/// The cloud's own sign-in, which asks nothing of the player.
class CloudSignIn final : public RemoteService {
public:
    static CloudSignIn& Get() { return Engine::Runtime::Get<CloudSignIn>(); }

    /// Tells whether there is a user afterwards.
    Engine::Task<bool> SignInAnonymously();
    bool HasUser() const { return m_HasUser; }

private:
    bool m_HasUser = false;
};

/// A social network's sign-in, as the account of the setting "SignIn.SocialAccount". Its session lasts across runs and
/// is no part of the local store.
class SocialSignIn final : public RemoteService {
public:
    static SocialSignIn& Get() { return Engine::Runtime::Get<SocialSignIn>(); }

    /// Restores the last session. Nobody is logged in before that.
    Engine::Task<> Initialize();
    bool IsInitialized() const { return m_Initialized; }

    /// Gives the user id; none if the login fails or no account is set.
    Engine::Task<std::optional<std::string>> LogIn(std::vector<std::string> readPermissions);
    bool IsLoggedIn() const { return m_LoggedIn; }
    void LogOut();

private:
    bool m_Initialized = false;
    bool m_LoggedIn = false;
};

/// The phone's own sign-in, as the account of the setting "SignIn.SystemAccount". It keeps no session.
class SystemSignIn final : public RemoteService {
public:
    static SystemSignIn& Get() { return Engine::Runtime::Get<SystemSignIn>(); }

    /// Gives the user id; none if the login fails or no account is set.
    Engine::Task<std::optional<std::string>> LogIn();
};

} // namespace Platform
