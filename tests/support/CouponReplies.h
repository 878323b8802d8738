#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// A deciphered reply of the coupon server that says "success", and what the game makes of it.
struct CouponReply {
    std::string Entries; ///< The list "result", without its brackets.
    bool Accepted = false;
    std::vector<std::pair<std::string, int>> Gifts; ///< Currency and amount, in the order of the entries.
};

/// The settings "Coupon.MaxGold" and "Coupon.MaxGems" under which the replies give what they say.
constexpr int CouponMaxGold = 1000, CouponMaxGems = 40;

/// Replies that are read up to an entry that the game cannot read, and those that are refused whole.
inline std::vector<CouponReply> CouponReplies() {
    const auto entry = [](std::string type, std::string value) {
        return R"({"type": ")" + type + R"(", "value": ")" + value + R"("})";
    };
    const std::string gold = entry("addGold", "500"), gems = entry("addGems", "20");
    return {{gold + ", " + gems, true, {{"Gold", 500}, {"Gems", 20}}},
            {gems + ", " + entry("addGold", "1000") + ", " + entry("addGold", "0"),
             true,
             {{"Gems", 20}, {"Gold", 1000}, {"Gold", 0}}},
            {"", true, {}},
            // Reading stops at an unknown kind or at a value that is no whole number, and keeps what came before.
            {gold + ", " + entry("addLove", "1") + ", " + gems, true, {{"Gold", 500}}},
            {entry("addLove", "1") + ", " + gold, true, {}},
            {gold + ", " + entry("addGold", "2.5") + ", " + gems, true, {{"Gold", 500}}},
            {gems + ", " + entry("addGems", "many"), true, {{"Gems", 20}}},
            {gold + ", " + entry("addGems", ""), true, {{"Gold", 500}}},
            // What follows the stop is not read, not even to be refused.
            {gold + ", " + entry("addLove", "1") + ", " + entry("addGold", "-5"), true, {{"Gold", 500}}},
            // Less than nothing, or more than the maximum of its kind over the whole reply, and nothing is given.
            {gold + ", " + entry("addGold", "-1000000"), false, {}},
            {gold + ", " + entry("addGold", "501"), false, {}},
            {gold + ", " + entry("addGold", "500") + ", " + entry("addGold", "1"), false, {}},
            {entry("addGems", "41"), false, {}},
            {gold + ", " + entry("addGems", "2147483647"), false, {}},
            {gold + ", " + entry("addGems", "99999999999999999999"), false, {}},
            {gold + ", " + entry("addGems", "-99999999999999999999"), false, {}}};
}

} // namespace Testing
