/*
 * Defines plain records whose Columns method hands pairs of name and member to a callback.
 * CSVMapper runs that one method to list headers, read cells and write them, so the order of the
 * calls is the order of the columns. Import in DesignTables picks the table by comparing the whole
 * header row. The names, odd spellings included, are therefore part of the file format, and no two
 * records may have the same list.
 */
#pragma once

#include <string>

// The rows of the designers' tables, for `CSVMapper`. `SOIdentificator` is the name of the row's asset; other assets
// are given by their names too, and texts by their terms.

namespace Dorevi {

/// One level of a unit card.
struct CsvUnitCardRepresentation {
    // Members are passed by reference, so reading fills them in place. A new column must also be
    // carried by both Of and Apply in DesignRows, or import reports rows whose cells differ from
    // what Of gives back.
    void Columns(auto column) {
        column("Id", Id);
        column("SOIdentificator", SOIdentificator);
        column("Name", Name);
        column("Rarity", Rarity);
        column("Icon", Icon);
        column("Type", Type);
        column("Decsription", Decsription);
        column("Fraction", Fraction);
        column("Level", Level);
        column("Health", Health);
        column("Movement", Movement);
        column("Attack", Attack);
        column("Defense", Defense);
        column("MinDamage", MinDamage);
        column("MaxDamage", MaxDamage);
        column("AttackRange", AttackRange);
        column("ActionPoints", ActionPoints);
        column("DefensePoints", DefensePoints);
        column("PowerModificator", PowerModificator);
        column("Ability1", Ability1);
        column("AbilityChance1", AbilityChance1);
        column("AbilityValue1", AbilityValue1);
        column("Ability2", Ability2);
        column("AbilityChance2", AbilityChance2);
        column("AbilityValue2", AbilityValue2);
    }

    // Finds the asset on import, together with SOIdentificator.
    int Id = 0;
    std::string SOIdentificator;
    std::string Name;
    std::string Rarity;
    std::string Icon;
    std::string Type;
    std::string Decsription;
    std::string Fraction;
    // Counts from 1. On import, one more than the card's last level adds a level.
    int Level = 0;
    // Import refuses 0, which is also what an empty cell leaves here.
    float Health = 0;
    int Movement = 0;
    float Attack = 0;
    float Defense = 0;
    float MinDamage = 0;
    float MaxDamage = 0;
    int AttackRange = 0;
    int ActionPoints = 0;
    int DefensePoints = 0;
    float PowerModificator = 0;
    // Empty means no ability, and the chance and value beside it are then dropped.
    std::string Ability1;
    float AbilityChance1 = 0;
    float AbilityValue1 = 0;
    std::string Ability2;
    float AbilityChance2 = 0;
    float AbilityValue2 = 0;
};

/// One level of a spell card.
struct CsvSpellCardRepresentation {
    void Columns(auto column) {
        column("Id", Id);
        column("SOIdentificator", SOIdentificator);
        column("Name", Name);
        column("Rarity", Rarity);
        column("Icon", Icon);
        // The description comes before the type here, the other way round from the unit table.
        column("Decsription", Decsription);
        column("Type", Type);
        column("Level", Level);
        column("Value", Value);
        column("DurationMin", DurationMin);
        column("DurationMax", DurationMax);
        column("ManaCost", ManaCost);
    }

    int Id = 0;
    std::string SOIdentificator;
    std::string Name;
    std::string Rarity;
    std::string Icon;
    std::string Decsription;
    std::string Type;
    int Level = 0;
    float Value = 0;
    int DurationMin = 0;
    int DurationMax = 0;
    int ManaCost = 0;
};

/// What every card has.
struct CsvCardRepresenation {
    void Columns(auto column) {
        column("Id", Id);
        column("Name", Name);
        column("Decsription", Decsription);
        column("Rarity", Rarity);
        column("Icon", Icon);
        column("Type", Type);
    }

    // This record has no SOIdentificator, so the id alone finds the asset.
    int Id = 0;
    std::string Name;
    std::string Decsription;
    std::string Rarity;
    std::string Icon;
    std::string Type;
};

/// What a chest holds at one arena rank.
struct CsvChestRepresentation {
    void Columns(auto column) {
        column("Id", Id);
        column("SOIdentificator", SOIdentificator);
        column("ChestType", ChestType);
        column("Rank", Rank);
        // The digit is the Value of the rarity: one of value 3 uses Rarity3Chance.
        column("Rarity1Chance", Rarity1Chance);
        column("Rarity2Chance", Rarity2Chance);
        column("Rarity3Chance", Rarity3Chance);
        column("Rarity4Chance", Rarity4Chance);
        column("Rarity5Chance", Rarity5Chance);
        column("Rarity6Chance", Rarity6Chance);
        column("Rarity7Chance", Rarity7Chance);
        column("GoldMin", GoldMin);
        column("GoldMax", GoldMax);
        column("GemsMin", GemsMin);
        column("GemsMax", GemsMax);
    }

    // DesignRows fills this record with designated initialisers, so the members must keep the
    // order used there.
    int Id = 0;
    std::string SOIdentificator;
    std::string ChestType;
    // Must be a rank that the chest already has.
    int Rank = 0;
    float Rarity1Chance = 0;
    float Rarity2Chance = 0;
    float Rarity3Chance = 0;
    float Rarity4Chance = 0;
    float Rarity5Chance = 0;
    float Rarity6Chance = 0;
    float Rarity7Chance = 0;
    int GoldMin = 0;
    int GoldMax = 0;
    int GemsMin = 0;
    int GemsMax = 0;
};

/// An ability of units.
struct CsvAbilityInterpretation {
    void Columns(auto column) {
        column("Id", Id);
        column("SOIdentificator", SOIdentificator);
        column("Name", Name);
        // Spelt unlike the Decsription of the cards, which the shared card code in DesignRows
        // relies on.
        column("Description", Description);
        column("Icon", Icon);
        column("Type", Type);
    }

    // DesignRows fills these members by position. The five after the id are all strings, so
    // swapping two would still compile but put texts under the wrong headers.
    int Id = 0;
    std::string SOIdentificator;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Type;
};

} // namespace Dorevi
