// The shipped tables' readers: "DNVmat.dat" and the profile tables
// "bfprof.dat", "lprof.dat" / "tprof.dat" (one reader) and "fprof.dat". A
// table that is taken is put in force as the program's start-up would, and
// every grade (or the first, middle and last profile row) is checked.
#include "tests/fuzz/FuzzReaders.h"

#include <algorithm>
#include <initializer_list>

#include "common/core/CheckedMath.h"
#include "common/core/Notifier.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar2/engine/StripCheck.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerProfile.h"

namespace mervane::fuzz {

namespace {

// A step the window runs in its guarded handler: a check that cannot be
// evaluated is shown as such, which is no fault.
template <class Step>
void Guarded(Step step) {
    // Only CalcFailure is swallowed; any other exception reaches the fuzzer.
    try {
        step();
    } catch (const common::CalcFailure&) {
    }
}

// The shipped tables are read once. A null argument selects the shipped table, so a fed material
// table is checked against the shipped profiles and a fed profile table against the shipped
// materials.
kolbars::StiffenerState StiffenerCaseWith(const common::MaterialTable* materials,
                                          const common::ProfileTables* profiles) {
    static const kolbars::StiffenerState shipped = [] {
        kolbars::StiffenerState s;
        if (!common::ReadMaterials(DataFolder(), s.Materials) || !common::ReadProfileTables(DataFolder(), s.Profiles))
            FuzzFault("the shipped tables cannot be read");
        return s;
    }();
    kolbars::StiffenerState state;
    state.Materials = materials ? *materials : shipped.Materials;
    state.Profiles = profiles ? *profiles : shipped.Profiles;
    // The member materials follow whichever material table was chosen.
    state.MemberMaterials = state.Materials;
    kolbars::SetDefaultInput(state);
    return state;
}

// Runs the same steps, in the same order, as building the fresh stiffener case, but each step is
// guarded on its own, so one failing step does not skip the ones after it.
void CheckStiffener(kolbars::StiffenerState& state) {
    common::SilentNotifier notifier;
    Guarded([&] { kolbars::PlateYield(state); });
    Guarded([&] { kolbars::SetStiffenerProfile(state, state.Input.ProfileType); });
    Guarded([&] { kolbars::MemberYield(state); });
    Guarded([&] { kolbars::Recalculate(state, notifier); });
}

// The grades a material box offers: the table's, at most its capacity.
int GradesShown(const common::MaterialTable& table) {
    // For example, a last grade of 4 shows 5 grades, a last grade past the capacity is cut to the
    // capacity, and a last grade of -1 shows none.
    return std::min<int>(table.LastGrade() + 1, common::MaterialTable::kCapacity);
}

// The bytes are parsed into a copy of the shipped tables, so only the table under test differs
// from what the program ships. The kinds, the row member and the last-row getter select which
// profile is exercised.
bool FeedProfiles(std::string_view bytes, common::TableRead (*parse)(const std::string&, common::ProfileTables&),
                  std::initializer_list<std::int16_t> kinds, std::int16_t kolbars::StiffenerInput::*row,
                  std::int16_t lastRow(const common::ProfileTables&)) {
    static const common::ProfileTables shipped = [] {
        common::ProfileTables t;
        if (!common::ReadProfileTables(DataFolder(), t)) FuzzFault("the shipped tables cannot be read");
        return t;
    }();
    common::ProfileTables tables = shipped;
    // Rejected bytes return false before any stiffener case is built.
    if (!parse(std::string(bytes), tables).ok()) return false;
    const std::int16_t last = lastRow(tables);
    for (const std::int16_t kind : kinds) {
        // With a last row of 9 the rows are 0, 4 and 9. With a last row of -1, -1 / 2 truncates to
        // 0, so rows 0 and 0 are tried and only -1 is skipped.
        for (const int r : {0, last / 2, static_cast<int>(last)}) {
            if (r < 0) continue;
            kolbars::StiffenerState state = StiffenerCaseWith(nullptr, &tables);
            state.Input.ProfileType = kind;
            // The member pointer writes the row field that belongs to this profile kind, for
            // example the bulb-flat row for bulb flats.
            state.Input.*row = static_cast<std::int16_t>(r);
            CheckStiffener(state);
        }
    }
    return true;
}

}  // namespace

// Each grade the parsed table offers is run through the plate-field, strip and stiffener programs
// in turn.
bool FeedMat(std::string_view bytes) {
    common::MaterialTable table;
    if (!common::ParseMaterials(std::string(bytes), common::MaterialTable::kFileName, table).ok()) return false;
    common::SilentNotifier notifier;
    for (int grade = 0; grade < GradesShown(table); ++grade) {
        kolbar1::Plate1State field;
        kolbar1::SetDefaultInput(field);
        field.Materials = table;
        field.Input.MaterialIndex = static_cast<std::int16_t>(grade);
        // The plate yield is computed for the grade being tested, which is also stored as the
        // input's material index.
        Guarded([&] { kolbar1::PlateYield(field, grade); });
        kolbar1::Recalculate(field, notifier);

        kolbar2::Plate2State strip;
        kolbar2::SetDefaultInput(strip);
        strip.Materials = table;
        strip.Input.MaterialIndex = static_cast<std::int16_t>(grade);
        kolbar2::Recalculate(strip, notifier);

        // The parsed material table goes into the stiffener case with the shipped profiles.
        kolbars::StiffenerState stiffener = StiffenerCaseWith(&table, nullptr);
        // The plate and the stiffener use the same grade, so each grade is checked in both roles
        // at once.
        stiffener.Input.PlateGrade = stiffener.Input.StiffenerGrade = static_cast<std::int16_t>(grade);
        CheckStiffener(stiffener);
    }
    return true;
}

bool FeedBfprof(std::string_view bytes) {
    return FeedProfiles(
        bytes,
        [](const std::string& b, common::ProfileTables& t) {
            // The bytes become the bulb-flat table, and only the bulb-flat profile kind is checked
            // against it.
            return common::ParseBulbFlatTable(b, "bfprof.dat", t.bulb);
        },
        {kolbars::kBulbFlat}, &kolbars::StiffenerInput::BulbFlatRow,
        [](const common::ProfileTables& t) { return t.bulb.LastRow; });
}

bool FeedLprof(std::string_view bytes) {
    // The L and T tables have one reader; the bytes serve as both.
    return FeedProfiles(
               bytes,
               [](const std::string& b, common::ProfileTables& t) {
                   return common::ParseFlangedTable(b, "lprof.dat", t.l);
               },
               {kolbars::kRolledL}, &kolbars::StiffenerInput::LRow,
               [](const common::ProfileTables& t) { return t.l.LastRow; }) &&
           FeedProfiles(
               bytes,
               [](const std::string& b, common::ProfileTables& t) {
                   // The same bytes are read again as the T table. Because of the &&, this second
                   // pass runs only when the L pass took the bytes.
                   return common::ParseFlangedTable(b, "tprof.dat", t.t);
               },
               {kolbars::kRolledT}, &kolbars::StiffenerInput::TRow,
               [](const common::ProfileTables& t) { return t.t.LastRow; });
}

bool FeedFprof(std::string_view bytes) {
    return FeedProfiles(
        bytes,
        [](const std::string& b, common::ProfileTables& t) {
            // The bytes become the flat-bar table, and only rolled flat bars are checked against
            // it.
            return common::ParseFlatBarTable(b, "fprof.dat", t.flat);
        },
        {kolbars::kRolledFlatBar}, &kolbars::StiffenerInput::FlatBarRow,
        [](const common::ProfileTables& t) { return t.flat.LastRow; });
}

}  // namespace mervane::fuzz
