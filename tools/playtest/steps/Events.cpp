/*
 * Lets a script check which analytics events the game has reported, by reading them back from the
 * analytics file, one JSON object to a line.
 */
#include "platform/Analytics.h"
#include "platform/storage/Files.h"
#include "playtest/Game.h"
#include "playtest/Script.h"

using namespace Engine;

namespace Playtest {
namespace {

/// The parameters of each event of that name that the data folder holds.
std::vector<Value> Reported(const std::string& name) {
    std::vector<Value> events;
    for (const std::string& line :
         Split(Platform::Files::Read(Platform::CloudAnalytics::Get().File(), Platform::CloudAnalytics::MaxFileBytes)
                   .value_or(""),
               '\n')) {
        // A quick text search spares parsing most other lines. The name may also stand elsewhere
        // in a line, so the parsed event decides.
        if (line.find('"' + name + '"') != std::string::npos) {
            if (const Value event = Json::Parse(line); event["event"] == name) {
                events.push_back(event["parameters"]);
            }
        }
    }
    return events;
}

void ExpectEvent(Game& game, const Arguments& arguments) {
    const auto matches = [&](const Value& parameters) {
        // Words after the name go in pairs: in "NAME level 3", word 1 is the parameter and word 2
        // its value, compared as text. Without pairs, any event of that name will do.
        for (std::size_t index = 1; index < arguments.Count(); index += 2) {
            const Value* value = parameters.Find(arguments.Word(index));
            if (!value || value->AsText() != arguments.Word(index + 1)) {
                return false;
            }
        }
        return true;
    };
    const std::string& name = arguments.Word(0);
    // The file is read afresh at each check, so an event written during the wait is found.
    if (!game.RunUntil([&] { return std::ranges::any_of(Reported(name), matches); }, Game::Patience)) {
        const std::vector<Value> events = Reported(name);
        throw Error(events.empty() ? "none was reported" : "the last one has " + Json::Print(events.back()));
    }
}

const Added s_Step(Step{"expect-event", "NAME [PARAMETER VALUE]...", ExpectEvent});

} // namespace
} // namespace Playtest
