#pragma once
// The number boxes of a main window as a table, and the one way a typed
// text is read for a box: a row a box, naming the field of the input record
// the box writes (through a pointer to the member), the pattern it writes
// the value back in, its range and warning and where Enter goes.
// ReadBoxNumber reads, stores, writes back and tests; what a refused value
// does to the window is each window's (a warning and the focus back, and in
// the plate windows no result until the box holds a value the case takes).
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <iterator>
#include <utility>
#include <vector>

#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/PlainText.h"
#include "common/core/Rounding.h"
#include "common/core/StoredNumber.h"
#include "common/core/ValueText.h"

namespace common {

// The record a pointer to a member of it belongs to.
template <class Member>
struct RecordOf;
template <class Record, class Type>
struct RecordOf<Type Record::*> {
    using type = Record;
};
template <auto Field>
using RecordOfField = typename RecordOf<decltype(Field)>::type;

// How a box's value goes into its field: `put` stores the typed number,
// given as the single it rounds to and as the double the same text read from
// a file gives (false: the field cannot hold it, and keeps its value);
// `held` gives the value the field now holds, which the box writes back and
// tests. A single field holds the single; a double field (or a stored
// number) the double, as a case file or a batch row holding the typed text
// gives it, so that one text is one number however it came; a whole-number
// field the whole number, which the box writes back in place of the number
// typed.
// Where a box's value lies in the input record: a member of one of the kinds
// a field can be, read without a call (the rule check reads every box of
// every recheck, and a call through a pointer per box cost more than the
// check itself).
template <class Input>
struct FieldAt {
    enum class Kind : std::uint8_t { Single, Double, Stored, Short, Int };
    Kind kind = Kind::Single;
    float Input::*single = nullptr;
    double Input::*dbl = nullptr;
    StoredNumber Input::*stored = nullptr;
    std::int16_t Input::*shortWhole = nullptr;
    std::int32_t Input::*intWhole = nullptr;

    double Read(const Input& input) const {
        switch (kind) {
        case Kind::Single: return static_cast<double>(input.*single);
        case Kind::Double: return input.*dbl;
        case Kind::Stored: return (input.*stored).Value();
        case Kind::Short: return static_cast<double>(input.*shortWhole);
        case Kind::Int: return static_cast<double>(input.*intWhole);
        }
        return std::numeric_limits<double>::quiet_NaN();
    }
};

// How a box's value goes into its field: `put` stores the typed number,
// given as the single it rounds to and as the double the same text read from
// a file gives (false: the field cannot hold it, and keeps its value);
// `held` gives the value the field now holds, which the box writes back and
// tests. A single field holds the single; a double field (or a stored
// number) the double, as a case file or a batch row holding the typed text
// gives it, so that one text is one number however it came; a whole-number
// field the whole number, which the box writes back in place of the number
// typed.
template <class Input>
struct FieldStore {
    bool (*put)(Input&, float single, double typed);
    FieldAt<Input> at;
    // The value the field holds as its box shows it (BoxText with the
    // pattern given), in the precision the field holds it with.
    std::string (*shown)(const Input&, std::string_view pattern, char separator) = nullptr;
    // The value the field holds as a refusal names it (ValueText with the
    // pattern given), in the precision the field holds it with.
    std::string (*named)(const Input&, std::string_view pattern, char separator) = nullptr;

    double held(const Input& input) const { return at.Read(input); }
};

namespace box_fields {
template <auto Field>
using FieldType = std::remove_cvref_t<decltype(std::declval<RecordOfField<Field>&>().*Field)>;
template <auto Field>
bool PutTyped(RecordOfField<Field>& record, float single, double typed) {
    TypedValue{single, typed}.StoreInto(record.*Field);
    return true;
}
template <auto Field>
bool PutWhole(RecordOfField<Field>& record, float single, double /*typed*/) {
    using Whole = FieldType<Field>;
    const std::optional<Whole> rounded = WholeOf<Whole>(single);
    if (rounded) record.*Field = *rounded;
    return rounded.has_value();
}
template <auto Field>
consteval FieldAt<RecordOfField<Field>> At() {
    using Type = FieldType<Field>;
    using At = FieldAt<RecordOfField<Field>>;
    At at;
    if constexpr (std::is_same_v<Type, float>) {
        at.kind = At::Kind::Single;
        at.single = Field;
    } else if constexpr (std::is_same_v<Type, double>) {
        at.kind = At::Kind::Double;
        at.dbl = Field;
    } else if constexpr (std::is_same_v<Type, StoredNumber>) {
        at.kind = At::Kind::Stored;
        at.stored = Field;
    } else if constexpr (std::is_same_v<Type, std::int16_t>) {
        at.kind = At::Kind::Short;
        at.shortWhole = Field;
    } else {
        static_assert(std::is_same_v<Type, std::int32_t>,
                      "a box's field is a single, a double, a stored number or "
                      "a whole number of 16 or 32 bits");
        at.kind = At::Kind::Int;
        at.intWhole = Field;
    }
    return at;
}
template <auto Field>
std::string Shown(const RecordOfField<Field>& record, std::string_view pattern, char sep) {
    return BoxText(record.*Field, pattern, sep);
}
template <auto Field>
std::string Named(const RecordOfField<Field>& record, std::string_view pattern, char sep) {
    return NamedValue(record.*Field, pattern, sep);
}
}  // namespace box_fields

// A field that holds every single (a float, a double or a stored number).
template <auto Field>
inline constexpr FieldStore<RecordOfField<Field>> StoreTyped{&box_fields::PutTyped<Field>, box_fields::At<Field>(),
                                                             &box_fields::Shown<Field>, &box_fields::Named<Field>};
// A whole-number field: the value rounded half to even; a value the field
// cannot hold is refused as beyond the number range.
template <auto Field>
inline constexpr FieldStore<RecordOfField<Field>> StoreWhole{&box_fields::PutWhole<Field>, box_fields::At<Field>(),
                                                             &box_fields::Shown<Field>, &box_fields::Named<Field>};

// Where Enter goes from a numeric input box of a main window, `Box` being
// the window's enum of its boxes: the next box, the plate's grade list, or a
// box the case decides.
template <class Box>
struct EnterTarget {
    enum Kind { kBox, kPlateGrade, kByCase };
    constexpr EnterTarget(Box next) : box(next) {}
    constexpr EnterTarget(Kind where) : kind(where) {}
    Kind kind = kBox;
    Box box{};
};

// One number box: `Input` is the window's input record, `Box` its enum of
// input boxes.
template <class Input, class Box>
struct NumberBox {
    // What is tested once the value is stored and written back: the range
    // (the value itself, never its text: E's pattern writes 999.6 as 1.00E+3,
    // and 999.6 is refused), or only the window's own rule.
    enum class Rule { Range, Own };
    using Next = EnterTarget<Box>;
    static constexpr double kNoBound = std::numeric_limits<double>::infinity();

    Box box;
    FieldStore<Input> store;
    const char* pattern;
    double min = -kNoBound;
    double max = kNoBound;
    const char* warning = nullptr;  // no rule
    Next enter = Next::kByCase;     // where Enter goes; decided by the case for box ie
    Rule rule = Rule::Range;
    const char* field = nullptr;  // the quantity, as a refusal names it
};

// What reading a typed text for a box gave.
struct BoxReading {
    enum class Result {
        Taken,        // stored, written back, within the rule
        NotANumber,   // nothing stored; the box keeps the text typed
        BeyondRange,  // beyond what the field holds: nothing stored, the text kept
        AgainstRule,  // stored and written back, outside the range
    };
    Result result = Result::Taken;
    float value = 0;    // the single typed (where it is a number)
    std::string shown;  // the text written back (stored results only)
    std::string named;  // a value against the rule as its refusal names it (ValueText)
};

// The message of a refused reading: the reading's own for a text that was
// not stored, the row's warning for one against its rule.
template <class Input, class Box>
const char* ReadingWarning(const NumberBox<Input, Box>& row, const BoxReading& reading) {
    switch (reading.result) {
    case BoxReading::Result::NotANumber: return kInputStringMismatch;
    case BoxReading::Result::BeyondRange: return kBeyondNumberRange;
    case BoxReading::Result::AgainstRule: return row.warning;
    case BoxReading::Result::Taken: break;
    }
    return nullptr;
}

// The text a box shows for the value its field holds, written back after a
// typed text and written when the case is shown (BoxText): the pattern's text
// where it reads back as that value ("12.0"), else the shortest digits that
// do ("12.05" for t 12.05 with "#0.0"); a whole-number field as the whole
// number.
template <class Input, class Box>
std::string ShownValue(const NumberBox<Input, Box>& row, const Input& input, char separator) {
    return row.store.shown(input, row.pattern, separator);
}

// Whether the value `held` lies within the range of `row`: a comparison.
// A NaN lies outside every range.
template <class Input, class Box>
bool WithinRange(const NumberBox<Input, Box>& row, double held) {
    return held >= row.min && held <= row.max;
}

// Why a box refuses the value `shown` against its rule, whose warning is
// `warning`: "12.00 is refused (0.5 < UF < 1.5)". `shown` names the value the
// case holds (ValueText), never its rounding onto the bound.
inline std::string RuleRefusalText(const std::string& shown, std::string_view warning) {
    return shown + " is refused (" + std::string(TrimBlanks(warning)) + ")";
}

// Adds `why` to the refusals `text` holds, joined by "; ".
inline void AppendRefusal(std::string& text, std::string_view why) {
    if (!text.empty()) text += "; ";
    text += why;
}

// Why the dimension box captioned `caption` ("H =") of a profile dialog
// refuses the value `value`, whose rule is `warning` (a value below `bound`,
// or a NaN, is refused), the member it belongs to named after it where there
// is one: "H (girder) = 3 is refused (H >= 5)"; nothing where the box takes
// it. `named()` names the value (ValueText with the box's pattern, in the
// precision of its field: "0.04", not "0.0"); it is called for a refusal only.
template <class Named>
std::optional<std::string> DimensionRefusal(std::string_view caption, std::string_view member, double value,
                                            double bound, std::string_view warning, Named named, char separator) {
    if (value >= bound) return std::nullopt;
    std::string field(caption.substr(0, caption.find(" =")));
    if (!member.empty()) field += " (" + std::string(member) + ")";
    return field + " = " + RuleRefusalText(named(), RuleText(warning, separator));
}

// Reads `typed` for the box of `row`: a text that is no number, or a number
// beyond what the field holds, leaves the field as it was; a number is
// stored into `input`, written back as the box shows the value its field
// holds (ShownValue: a whole-number field as the whole number it holds) and
// tested as the row's rule says. A value against the rule stays stored.
template <class Input, class Box>
BoxReading ReadBoxNumber(const NumberBox<Input, Box>& row, const std::string& typed, Input& input, DecimalMode mode,
                         char separator) {
    using Result = BoxReading::Result;
    BoxReading out;
    std::string text = typed;  // the reading normalises it
    const TypedReading read = ReadTypedNumber(text, mode);
    if (read.refusal == TypedReading::Refusal::NotANumber) {
        out.result = Result::NotANumber;
        return out;
    }
    out.value = read.value;
    if (read.refusal == TypedReading::Refusal::BeyondRange || !std::isfinite(read.value) ||
        !row.store.put(input, read.value, read.typed)) {
        out.result = Result::BeyondRange;
        return out;
    }
    out.shown = ShownValue(row, input, separator);
    using Rule = typename NumberBox<Input, Box>::Rule;
    if (!row.warning || row.rule == Rule::Own) return out;
    if (!WithinRange(row, row.store.held(input))) {
        out.result = Result::AgainstRule;
        out.named = row.store.named(input, row.pattern, separator);
    }
    return out;
}

// The value a case holds for the box of `row`, however it came (typed, read
// from a case file or a batch row), tested against the box's range: the
// refusal a box gives it, or nothing (no range, or within it). A box whose
// rule is its window's own but has a range (a length that must be long
// enough) is tested against that range as well.
template <class Input, class Box>
std::optional<std::string> StoredAgainstRule(const NumberBox<Input, Box>& row, const Input& input, char separator) {
    if (!row.warning) return std::nullopt;
    // The common case is a comparison; the text is written only for a
    // value outside.
    if (WithinRange(row, row.store.held(input))) return std::nullopt;
    return RuleRefusalText(row.store.named(input, row.pattern, separator), RuleText(row.warning, separator));
}

// A window's own refusal of a box (a text it could not store, or one it
// refused by a rule of its own), or nothing.
template <class Box>
using TypedRefusal = std::function<std::optional<std::string>(Box)>;

// Whether the value of the box `Rows[I]` lies within its range (a box
// without a rule: yes). The row is known when the program is compiled: the
// test is a load and one or two comparisons with constants.
template <const auto& Rows, std::size_t I, class Input>
bool RowWithinRange(const Input& input) {
    constexpr const auto& row = Rows[I];
    if constexpr (row.warning == nullptr) {
        return true;
    } else {
        // The field's kind and place are constants here: the read is a load.
        constexpr FieldAt<Input> at = row.store.at;
        const double held = at.Read(input);
        // A NaN lies outside every range.
        if constexpr (row.max == std::numeric_limits<double>::infinity()) return held >= row.min;
        else return held >= row.min && held <= row.max;
    }
}

// Whether every box of the table `Rows` (an array known when the program is
// compiled) with a range holds a value within it, greyed or not: a case for
// which this holds has no refusal by the ranges, and the recheck needs no
// walk over its boxes (BoxRuleRefusals words the refusals where it does not
// hold). Every box is tested, without a branch between them.
template <const auto& Rows, class Input>
bool RangesHold(const Input& input) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (static_cast<unsigned>(RowWithinRange<Rows, I>(input)) & ...) != 0;
    }
    (std::make_index_sequence<std::size(Rows)>{});
}

// Why a case cannot be checked with the values of its boxes: "field = why;
// field = why" over `rows` in their order, empty where every box holds a
// value it takes. `inUse` tells a box whose value the case uses (a greyed box
// refuses nothing), `own` a refusal by a rule of the program's own beyond the
// range, and `typed` the window's refusal of a box, which stands in place of
// what the box's field holds.
template <class Input, class Box, class InUse>
std::string BoxRuleRefusals(const std::vector<NumberBox<Input, Box>>& rows, const Input& input, char separator,
                            InUse inUse, const std::type_identity_t<TypedRefusal<Box>>& own,
                            const std::type_identity_t<TypedRefusal<Box>>& typed) {
    std::string text;
    const auto refuse = [&](const NumberBox<Input, Box>& row, const std::string& why) {
        AppendRefusal(text, std::string(row.field) + " = " + why);
    };
    for (const NumberBox<Input, Box>& row : rows) {
        if (typed) {
            if (const std::optional<std::string> why = typed(row.box)) {
                refuse(row, *why);
                continue;
            }
        }
        if (!inUse(row.box)) continue;
        // A value within its range costs a comparison; StoredAgainstRule
        // writes the refusal of one outside.
        if (row.warning && !WithinRange(row, row.store.held(input))) {
            if (const std::optional<std::string> why = StoredAgainstRule(row, input, separator)) {
                refuse(row, *why);
                continue;
            }
        }
        if (own) {
            if (const std::optional<std::string> why = own(row.box)) refuse(row, *why);
        }
    }
    return text;
}

}  // namespace common
