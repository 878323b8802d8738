#pragma once

#include "framework/core/time/SerializableTime.h"
#include "services/cloud/signin/ISignInService.h"

// The one record that the cloud keeps for a player. Other devices and versions read it; docs/saves.md gives the format.

namespace Dorevi {

/// The summary by which a player tells two profiles apart.
struct GameInfo {
    static void Describe(Engine::Class<GameInfo>& type);
    /// From a record's `Info`. Throws `FormatError` for anything else.
    static GameInfo Decode(std::string_view text);

    /// In the player's language.
    std::string GetGameInfoDesc() const;

    std::int64_t ArenaRank = 0;
    Zelkra::SerializableDateTime LastSessionEnded;
    std::int64_t BattlesPlayed = 0;
};

/// What a record says about a profile besides its values.
struct ProfileSummary {
    GameInfo Info;
    bool Payer = false; ///< Whether the player has ever bought anything.
};

/// Keys and their stored texts.
using SavedValues = std::vector<std::pair<std::string, std::string>>;

/// A record that is about to be uploaded.
struct CloudRecord {
    /// The text that marks a profile as reset.
    static std::string ResetText(const std::string& dataId);
    std::string Text() const;

    std::int64_t Counter = 0;
    std::string DataId;
    SavedValues Values;
    Engine::DateTime UtcTime;
    std::optional<SignInServiceType> SignIn; ///< None unless an account is logged in.
    ProfileSummary Summary;
};

/// A record that has been read. No record, a reset one and text that is none all have the counter 0.
struct UserData {
    static void Describe(Engine::Class<UserData>& type);
    static UserData Parse(std::string_view text);

    /// Unpacks the whole blob, or throws `FormatError`.
    SavedValues Values() const;

    std::int64_t Counter = 0;
    std::string Data;
    std::string Info;
};

} // namespace Dorevi
