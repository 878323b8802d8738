#include "platform/storage/LocalStore.h"
#include "playtest/monkey/Monkey.h"
#include "profile/progress/IBattleProgressService.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

using namespace Engine;
using Platform::LocalStore;

namespace Playtest {
namespace {

/// The child numbers its commits under this key. That also makes every frame commit, so kills often strike inside one.
constexpr const char* s_CommitKey = "playtest.commit";

/// The state of the store after one commit.
struct Receipt {
    std::int32_t Commit = 0;
    std::uint32_t Digest = 0;

    static Receipt OfStore() {
        LocalStore& store = LocalStore::Get();
        std::string all;
        for (const auto& [key, entry] : store.Contents()) {
            all += Format("{0}={1};", key, entry);
        }
        return {store.GetInt(s_CommitKey), static_cast<std::uint32_t>(std::hash<std::string>()(all))};
    }
};

/// What the child has saved for certain. It lies in memory that both processes share.
struct Ledger {
    std::atomic<std::uint64_t> LastReceipt;
    std::atomic<int> BattlesFought;
    std::atomic<std::int64_t> WallClock;
};

std::optional<int> BattlesFought() {
    const auto context = Dorevi::IDoreviGameContext::Instance();
    if (!context || !context->GameRunning()) {
        return std::nullopt;
    }
    return Dorevi::GetService<Dorevi::IBattleProgressService>()->Progress().BattlesFought;
}

/// Added after the local store, so that it sees each frame just after its commit.
class Bookkeeper final : public Module {
public:
    explicit Bookkeeper(Ledger& ledger) : m_Ledger(ledger) {}

    void EndFrame() override {
        const Receipt receipt = Receipt::OfStore();
        m_Ledger.LastReceipt = std::bit_cast<std::uint64_t>(receipt);
        m_Ledger.BattlesFought = BattlesFought().value_or(m_Ledger.BattlesFought);
        m_Ledger.WallClock = Time::UtcNow().Ticks;
        LocalStore::Get().SetInt(s_CommitKey, receipt.Commit + 1);
    }

private:
    Ledger& m_Ledger;
};

[[noreturn]] void PlayUntilKilled(const LaunchOptions& options, Ledger& ledger) {
    Catching("the child", [&] {
        Game game(options, Game::Mode::Blind);
        Monkey monkey(game, *options.Seed);
        monkey.Avoid = "SettingsPopup"; // There a player can give up the profile on purpose.
        for (game.Start();; monkey.Act()) {
            if (!Runtime::Find<Bookkeeper>()) {
                game.Runtime().Add(std::make_unique<Bookkeeper>(ledger));
            }
        }
    });
    _exit(EXIT_FAILURE);
}

void PlayAndKill(const LaunchOptions& options, Ledger& ledger, std::chrono::microseconds life) {
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        throw Error("Cannot start a child process.");
    }
    if (child == 0) {
        PlayUntilKilled(options, ledger);
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw Error("The child died before it was killed.");
    }
}

/// Starts the game on the save, and says what is wrong with it, if anything. The ledger is then brought up to date.
std::string FindLoss(const LaunchOptions& options, Ledger& ledger) {
    Game game(options, Game::Mode::Blind);
    const auto promised = std::bit_cast<Receipt>(ledger.LastReceipt.load());
    const Receipt found = Receipt::OfStore();
    const int battles = ledger.BattlesFought;
    if (LocalStore::Get().DamagedFile()) {
        return "the save is damaged";
    }
    if (found.Commit < promised.Commit ||
        (found.Commit == promised.Commit && found.Commit > 0 && found.Digest != promised.Digest)) {
        return Format("commit {0} was made, but commit {1} was found", promised.Commit, found.Commit);
    }
    game.Runtime().Add(std::make_unique<Bookkeeper>(ledger));
    game.Start();
    if (!game.RunUntil([] { return BattlesFought().has_value(); }, Game::LongestWait) || !game.Errors().empty()) {
        return "the game does not start cleanly";
    }
    return *BattlesFought() < battles ? Format("{0} battles were fought, but {1} are left", battles, *BattlesFought())
                                      : "";
}

bool Crash(const Invocation& invocation, Value& summary) {
    const int kills = Value::Word(invocation.Argument).AsInt();
    void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Ledger& ledger = shared != MAP_FAILED ? *new (shared) Ledger() : throw Error("Cannot share memory with a child.");

    // A game that has quit keeps its data folder until it is destroyed.
    Game folderKeeper(invocation.Options, Game::Mode::Blind);
    LaunchOptions options = folderKeeper.Runtime().Options();
    ledger.WallClock = Time::UtcNow().Ticks;
    folderKeeper.Quit();

    RandomSource random(*options.Seed);
    int lost = 0;
    for (int round = 1; round <= kills; ++round) {
        options.Seed = random.NextBits();
        options.VirtualClock = DateTime{ledger.WallClock};
        PlayAndKill(options, ledger, std::chrono::microseconds(random.Range(20'000, 1'500'000)));
        options.VirtualClock = DateTime{ledger.WallClock};
        if (const std::string loss = FindLoss(options, ledger); !loss.empty()) {
            std::cerr << Format("after kill {0}: {1}\n", round, loss);
            ++lost;
        }
    }
    summary.Set("kills", kills);
    summary.Set("lost", lost);
    return lost == 0;
}

const Added s_Command(Command{"crash", "N", "Kills a playing game N times, and starts it again on its save", Crash});

} // namespace
} // namespace Playtest
