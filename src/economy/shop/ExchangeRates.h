#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// The euros for one unit of that currency, from the host of the setting "ExchangeRate.Host"; -1 without a host, a
/// reply or a number in it.
Engine::Task<double> RequestEuroRate(std::string currencyCode);

/// Reads a number in any of the ways in which a server may write it: " 1,234.5 ", "9e-1", "¤2", "3-" or "(3)".
std::optional<double> ParseRate(std::string_view text);

using ExchangeRates = Engine::OrderedMap<std::string, double>; ///< By currency code.

/// The JSON of a whole table of rates.
struct RatesResponse {
    static void Describe(Engine::Class<RatesResponse>& type);

    /// Every currency that we know, with 0 for those that the table lacks.
    ExchangeRates RatesDictionary() const;

    std::string Base = "USD";
    std::int64_t Timestamp = 0;
    ExchangeRates Rates;
};

} // namespace Dorevi
