/*
 * Asks a configured host for the euro rate of a currency and reads the number in its reply;
 * separately, it spreads a table of rates over a fixed list of currency codes. Reading works by
 * consumption: the helpers cut what they recognise off the front of one shared view, and ParseRate
 * accepts the text only if nothing is left over. A failure there is an empty optional, which
 * RequestEuroRate turns into NoRate.
 */
#include "economy/shop/ExchangeRates.h"

#include "platform/Http.h"
#include "platform/Settings.h"

#include <charconv>

using namespace Engine;

namespace Dorevi {
namespace {

// Negative, so that a caller can tell it from a usable rate by testing for more than zero.
constexpr double NoRate = -1;

// Each code has three letters and one blank after it, also where a line of the literal ends.
// RatesDictionary steps through by position and depends on that.
constexpr std::string_view CurrencyCodes =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BRL BSD BTC BTN BWP BYN BZD CAD "
    "CDF CHF CLF CLP CNH CNY COP CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP GEL GGP GHS GIP "
    "GMD GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS IMP INR IQD IRR ISK JEP JMD JOD JPY KES KGS KHR KMF KPW KRW KWD "
    "KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRO MRU MUR MVR MWK MXN MYR MZN NAD NGN NIO NOK "
    "NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD SSP STD "
    "STN SVC SYP SZL THB TJS TMT TND TOP TRY TTD TWD TZS UAH UGX USD UYU UZS VEF VES VND VUV WST XAF XAG XAU XCD "
    "XDR XOF XPD XPF XPT YER ZAR ZMW ZWL";

/// Takes blanks off the start of the text, and then the mark if it is there.
bool TakeFirst(std::string_view& text, std::string_view mark) {
    // The search gives npos for a text that is empty or all blanks; the minimum turns that into
    // removing the whole text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\n\v\f\r")));
    const bool found = text.starts_with(mark);
    text.remove_prefix(found ? mark.size() : 0);
    return found;
}

/// Takes the digits, with their separators and their exponent, off the start of the text.
std::optional<double> TakeMagnitude(std::string_view& text) {
    // An empty mark always matches, so this only strips the blanks.
    TakeFirst(text, "");
    const std::size_t whole = std::min(text.size(), text.find_first_not_of("0123456789,"));
    std::string plain(text.substr(0, whole));
    // Commas are dropped from the whole part alone, wherever they stand in it: 1,234.5 becomes
    // 1234.5. A comma after the point ends the number, and ParseRate then fails on the rest.
    const std::size_t separators = std::erase(plain, ',');
    plain += text.substr(whole);
    // Turns away a leading comma, and also words such as inf and nan, which from_chars would
    // accept.
    if (text.empty() || text.find_first_of("0123456789.") != 0) {
        return std::nullopt;
    }
    double magnitude = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
    // The end is a position in the copy without commas, so they are added back: for 1,234.5 that
    // makes 6 + 1 = 7 characters to remove.
    text.remove_prefix(static_cast<std::size_t>(end - plain.data()) + separators);
    return error == std::errc() ? std::optional(magnitude) : std::nullopt;
}

} // namespace

// The code is taken by value, because the coroutine may still need it after the caller's string is
// gone.
Task<double> RequestEuroRate(std::string currencyCode) {
    const std::string host = Platform::Settings::Get().Text("ExchangeRate.Host");
    if (host.empty()) {
        co_return NoRate;
    }
    const Platform::HttpResponse reply = co_await Platform::Http::Get().Fetch(
        host + "/composer/vendor/exchange.php?base=" + Platform::Http::Escape(currencyCode) + "&target=EUR");
    co_return reply.Answered() ? ParseRate(reply.Body).value_or(NoRate) : NoRate;
}

std::optional<double> ParseRate(std::string_view text) {
    constexpr std::string_view CurrencySign = "¤";
    bool negative = false;
    // Accepts the currency sign on either side of the plus or minus, and tells whether there was
    // one. Each call overwrites the negative flag.
    const auto takeSign = [&] {
        TakeFirst(text, CurrencySign);
        negative = TakeFirst(text, "-");
        const bool found = negative || TakeFirst(text, "+");
        TakeFirst(text, CurrencySign);
        return found;
    };

    const bool bracketed = TakeFirst(text, "(");
    const bool signedInFront = takeSign();
    const std::optional<double> magnitude = TakeMagnitude(text);
    // A sign behind the number, as in 3-, is looked for only if none stood in front; a second call
    // would otherwise reset the flag that the first one set. In -3- the last sign is left over,
    // and the text is rejected.
    if (!signedInFront) {
        takeSign();
    }
    TakeFirst(text, CurrencySign);
    const bool closed = TakeFirst(text, ")");
    TakeFirst(text, "");
    if (!magnitude || closed != bracketed || !text.empty()) {
        return std::nullopt;
    }
    // Brackets mean a negative number, so (3) gives -3. A minus inside them does not turn it back:
    // (-3) is -3 as well.
    return negative || bracketed ? -*magnitude : *magnitude;
}

void RatesResponse::Describe(Class<RatesResponse>& type) {
    type.Field("Base", &RatesResponse::Base)
        .Field("timestamp", &RatesResponse::Timestamp)
        .Field("rates", &RatesResponse::Rates);
}

ExchangeRates RatesResponse::RatesDictionary() const {
    ExchangeRates known;
    // Four characters are one code and its blank. The last code has no blank behind it, which does
    // no harm as only three characters are taken.
    for (std::size_t start = 0; start < CurrencyCodes.size(); start += 4) {
        const std::string code(CurrencyCodes.substr(start, 3));
        // The list decides which codes appear, so a rate in the table for any other code is left
        // out.
        known[code] = Rates.Contains(code) ? Rates.At(code) : 0;
    }
    return known;
}

} // namespace Dorevi
