/*
 * Turns content data into typed values and back: numbers, text, vectors, colours, curves,
 * gradients, times and class names. Most compound types go through ReadNumbers, which takes a list
 * or a map with lettered keys and hands each number to the codec of its own type. The Detail
 * functions do the untemplated work for the codec templates, including the cloning of owned
 * objects. Nothing is kept between calls, but a read that throws may leave its target partly
 * changed.
 */
#include "engine/data/Codecs.h"

#include "engine/content/Asset.h"
#include "engine/data/DataEvent.h"

#include <fmt/core.h>

namespace Engine {
namespace {

[[noreturn]] void Expected(std::string_view what, const Value& data) {
    throw FormatError(fmt::format("expected {}, not {}", what, data.Summary()));
}

/// JSON has no word for an infinite number or for "not a number", and writes them as null. One such in a list must not
/// cost the whole record.
template <class Real>
Real ReadReal(const Value& data, const Reader& reader) {
    const double number = data.IsNull() && !reader.IsStrict() ? 0 : data.AsDouble();
    // Checked before the cast, which has no defined result out of range: 1e39 is refused for a
    // float but not for a double. Infinity is refused for both.
    if (std::abs(number) > std::numeric_limits<Real>::max()) {
        Expected("a smaller number", data);
    }
    return static_cast<Real>(number);
}

/// Reads numbers from a list, which may leave out the last `optional`, or from a map by the letters of `keys`.
template <class Number>
void ReadNumbers(std::initializer_list<Number*> targets, std::string_view keys, std::size_t optional, const Value& data,
                 Reader& reader) {
    const std::size_t given = data.Items().size();
    // With three targets and one optional, a list of two or three passes, and one of one or four
    // throws. A map may have any size, since its entries are looked up by letter.
    if (!data.IsMap() && (!data.IsList() || given > targets.size() || given + optional < targets.size())) {
        Expected(fmt::format("a list of {} numbers", targets.size()), data);
    }
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const Value* item = data.IsMap()    ? data.Find(keys.substr(index, 1))
                            : index < given ? &data.Items()[index]
                                            : nullptr;
        // A number that is not given leaves its target as it was, so a caller that needs a default
        // must set it first.
        if (item) {
            Codec<Number>::Read(*targets.begin()[index], *item, reader);
        }
    }
}

template <class Vector>
void ReadVector(Vector& target, const Value& data, Reader& reader) {
    using Number = Vector::value_type;
    // One number fills all axes: 2 reads as (2, 2, 2) in a Vector3.
    if (data.IsNumber()) {
        Codec<Number>::Read(target.x, data, reader);
        target = Vector(target.x);
    } else if constexpr (Vector::length() == 2) {
        ReadNumbers({&target.x, &target.y}, "xy", 0, data, reader);
    } else if constexpr (Vector::length() == 3) {
        ReadNumbers({&target.x, &target.y, &target.z}, "xyz", 1, data, reader);
    } else {
        ReadNumbers({&target.x, &target.y, &target.z, &target.w}, "xyzw", 0, data, reader);
    }
}

template <class Vector>
Value WriteVector(const Vector& source, std::string_view keys = "xyzw") {
    Value map = Value::Map();
    for (int axis = 0; axis < Vector::length(); ++axis) {
        map.Set(keys.substr(axis, 1), source[axis]);
    }
    return map;
}

Value ListOf(std::initializer_list<Value> items) {
    Value list = Value::List();
    list.Items() = items;
    return list;
}

// Equal times pass; a key earlier than the one before it throws.
template <class Key>
void RequireAscending(const std::vector<Key>& keys) {
    if (!std::ranges::is_sorted(keys, {}, &Key::Time)) {
        throw FormatError("expected keys in the order of their times");
    }
}

} // namespace

std::int64_t Detail::ReadInteger(const Value& data, std::int64_t lowest, std::uint64_t highest) {
    const std::int64_t number = data.AsInt64();
    // The bounds differ in signedness, and a plain comparison would turn -1 into a huge unsigned
    // number and refuse it even for a signed type. For an unsigned byte, both -1 and 256 throw.
    if (number < lowest || std::cmp_greater(number, highest)) {
        Expected(fmt::format("a number from {} to {}", lowest, highest), data);
    }
    return number;
}

const std::vector<Value>& Detail::ReadList(const Value& data) {
    if (!data.IsList() && !data.IsNull()) {
        Expected("a list", data);
    }
    return data.Items();
}

const std::vector<Value>& Detail::ReadMap(const Value& data) {
    if (!data.IsMap() && !data.IsNull()) {
        Expected("a map", data);
    }
    return data.Items();
}

Value Detail::WriteReference(const Object* target) {
    // The cast gives null for a null target and for an object that is no asset, so a reference to
    // either is written as null.
    const auto* asset = dynamic_cast<const Asset*>(target);
    return asset ? Value(asset->AssetName()) : Value();
}

Value Detail::WriteOwned(const Object* source) {
    const ClassInfo* info = source ? source->GetClass() : nullptr;
    if (!info) {
        return {};
    }
    Value map = info->WriteFields(source);
    map.Set("class", info->Name);
    return map;
}

std::shared_ptr<Object> Detail::CloneOwned(const Object& source, const Remap& remap) {
    if (!source.GetClass()) {
        throw ArgumentError(source.ClassName() + " cannot be cloned: give it an ENGINE_CLASS.");
    }
    // Created from the run-time class of the source, so the copy is an Asset exactly when the
    // source is, as the static cast below requires.
    const std::shared_ptr<Object> copy = ClassRef(source.GetClass()).Create();
    source.GetClass()->CopyFields(copy.get(), &source, remap);
    // The hooks run after the fields are copied, and an asset also has its name before WhenLoaded
    // is called.
    copy->WhenSettingsChanged();
    if (auto* asset = dynamic_cast<Asset*>(copy.get())) {
        asset->SetAssetName(static_cast<const Asset&>(source).AssetName());
        asset->WhenLoaded();
    }
    return copy;
}

// `read` is a statement that sees target, data and reader; `write` is an expression on source.
// Their commas must lie within parentheses, as braces do not shield them.
#define DEFINE_CODEC(Type, read, write)                                                                                \
    void Codec<Type>::Read(Type& target, const Value& data, Reader& reader) {                                          \
        read;                                                                                                          \
    }                                                                                                                  \
    Value Codec<Type>::Write(const Type& source) {                                                                     \
        return write;                                                                                                  \
    }

DEFINE_CODEC(bool, target = data.AsBool(), source)
DEFINE_CODEC(float, target = ReadReal<float>(data, reader), source)
DEFINE_CODEC(double, target = ReadReal<double>(data, reader), source)
DEFINE_CODEC(std::string, target = data.IsNull() ? "" : data.AsText(), source)
DEFINE_CODEC(Value, target = data, source)
DEFINE_CODEC(Vector2, ReadVector(target, data, reader), WriteVector(source))
DEFINE_CODEC(Vector3, ReadVector(target, data, reader), WriteVector(source))
DEFINE_CODEC(Vector4, ReadVector(target, data, reader), WriteVector(source))
DEFINE_CODEC(Vector2Int, ReadVector(target, data, reader), WriteVector(source))
DEFINE_CODEC(Vector3Int, ReadVector(target, data, reader), WriteVector(source))
DEFINE_CODEC(DateTime, target.Ticks = data.AsInt64(), source.Ticks)
DEFINE_CODEC(Rect, ReadNumbers({&target.X, &target.Y, &target.Width, &target.Height}, "xywh", 0, data, reader),
             ListOf({source.X, source.Y, source.Width, source.Height}))

void Codec<TimeSpan>::Read(TimeSpan& target, const Value& data, Reader& reader) {
    // A strict reader sends everything through the text parser. Otherwise a value that is not text
    // is taken as a count of ticks, which is what Write gives.
    target = reader.IsStrict() || data.IsText() ? TimeSpan::Parse(data.AsText()) : TimeSpan{data.AsInt64()};
}

Value Codec<TimeSpan>::Write(const TimeSpan& source) {
    return source.Ticks;
}

void Codec<Color>::Read(Color& target, const Value& data, Reader& reader) {
    if (data.IsList() || data.IsMap()) {
        // Reset first because alpha may be left out: [1, 0, 0] must get the default alpha, not the
        // one held before.
        target = {};
        ReadNumbers({&target.r, &target.g, &target.b, &target.a}, "rgba", 1, data, reader);
    } else if (const auto parsed = Color::Parse(data.IsText() ? data.AsText() : "")) {
        target = *parsed;
    } else {
        Expected("a colour such as \"#ffd75a\", in quotes", data);
    }
}

Value Codec<Color>::Write(const Color& source) {
    return WriteVector(Vector4(source.r, source.g, source.b, source.a), "rgba");
}

void Codec<Curve>::Read(Curve& target, const Value& data, Reader& reader) {
    if (data.IsNumber()) {
        target.Keys = {{0, data.AsFloat()}};
        return;
    }
    const std::vector<Value>& items = Detail::ReadList(data);
    // Starts from fresh keys, so that slopes missing from the data do not keep earlier values.
    target.Keys.assign(items.size(), {});
    for (std::size_t index = 0; index < items.size(); ++index) {
        Curve::Key& key = target.Keys[index];
        ReadNumbers({&key.Time, &key.Value, &key.InSlope, &key.OutSlope}, "tvio", 2, items[index], reader);
        if (index > 0) {
            // A key that gives no slopes points straight at its neighbours.
            Curve::Key& previous = target.Keys[index - 1];
            // Between [0, 0] and [2, 4] the slope is 2. It needs both keys, so the outgoing slope
            // of a key is settled one step later, when its neighbour has been read.
            const float slope = Curve::Linear(previous.Time, previous.Value, key.Time, key.Value).Keys[0].OutSlope;
            // Two entries mean no slopes were given; a longer key keeps what was read.
            previous.OutSlope = items[index - 1].Items().size() == 2 ? slope : previous.OutSlope;
            key.InSlope = items[index].Items().size() == 2 ? slope : key.InSlope;
        }
    }
    RequireAscending(target.Keys);
}

Value Codec<Curve>::Write(const Curve& source) {
    Value list = Value::List();
    for (const Curve::Key& key : source.Keys) {
        list.Add(ListOf({key.Time, key.Value, key.InSlope, key.OutSlope}));
    }
    return list;
}

void Codec<Gradient>::Read(Gradient& target, const Value& data, Reader& reader) {
    const std::vector<Value> items = data.IsText() ? std::vector{data} : Detail::ReadList(data);
    target.Keys.clear();
    for (const Value& item : items) {
        // A pair is a time and a colour. It cannot be mistaken for a colour given as a list, which
        // has three or four numbers.
        const bool timed = item.IsList() && item.Items().size() == 2;
        // The number of keys so far is the index, so three untimed colours land at 0, 0.5 and 1.
        // The minimum of 1 avoids dividing by zero for a single colour.
        const float evenly = static_cast<float>(target.Keys.size()) / std::max(CountOf(items) - 1, 1);
        target.Keys.push_back({timed ? item.Items()[0].AsFloat() : evenly});
        Codec<Color>::Read(target.Keys.back().Value, timed ? item.Items()[1] : item, reader);
    }
    RequireAscending(target.Keys);
}

Value Codec<Gradient>::Write(const Gradient& source) {
    Value list = Value::List();
    for (const Gradient::Key& key : source.Keys) {
        list.Add(ListOf({key.Time, key.Value.ToHex()}));
    }
    return list;
}

void Codec<ClassRef>::Read(ClassRef& target, const Value& data, Reader&) {
    target = data.IsNull() ? nullptr : ClassInfo::Find(data.AsText());
    // Null is a valid way to name no class, but an unknown name throws.
    if (!target && !data.IsNull()) {
        Expected("the name of a class", data);
    }
}

Value Codec<ClassRef>::Write(const ClassRef& source) {
    return source ? Value(source.Name()) : Value();
}

} // namespace Engine
