#pragma once

#include <QtCore/QHashFunctions>

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace kinu::state::detail {

template <typename Arg>
concept StdHashable = requires(const Arg &arg) {
    { std::hash<Arg>{}(arg) } -> std::convertible_to<std::size_t>;
};

template <typename Arg>
concept QtHashable = requires(const Arg &arg) {
    { qHash(arg, std::size_t{0}) } -> std::convertible_to<std::size_t>;
};

template <typename Arg> std::size_t hashArgument(const Arg &arg) {
    if constexpr (StdHashable<Arg>) {
        return std::hash<Arg>{}(arg);
    } else {
        static_assert(QtHashable<Arg>, "a family argument needs std::hash or qHash");
        return qHash(arg, std::size_t{0});
    }
}

// The argument of one family member, hashed once and compared by value.
class ArgBoxBase {
public:
    virtual ~ArgBoxBase() = default;
    std::size_t hash() const { return m_hash; }
    // Only called for boxes of the same family, so of the same argument type.
    virtual bool sameArgument(const ArgBoxBase &other) const = 0;

protected:
    explicit ArgBoxBase(std::size_t hash)
        : m_hash(hash) {}

private:
    std::size_t m_hash;
};

template <typename Arg> class ArgBox final : public ArgBoxBase {
public:
    static_assert(std::equality_comparable<Arg>, "a family argument needs operator==");

    explicit ArgBox(Arg argument)
        : ArgBoxBase(hashArgument(argument))
        , value(std::move(argument)) {}

    bool sameArgument(const ArgBoxBase &other) const override {
        return static_cast<const ArgBox &>(other).value == value;
    }

    const Arg value;
};

template <typename Arg> const Arg &unboxArgument(const ArgBoxBase *box) {
    return static_cast<const ArgBox<Arg> *>(box)->value;
}

// Identity of one element: the definition of its provider or family (`origin`) plus, for a
// family member, its argument.
struct ProviderKey {
    const void *origin = nullptr;
    std::shared_ptr<const ArgBoxBase> arg;

    friend bool operator==(const ProviderKey &a, const ProviderKey &b) {
        if (a.origin != b.origin) {
            return false;
        }
        if (!a.arg || !b.arg) {
            return !a.arg && !b.arg;
        }
        return a.arg->hash() == b.arg->hash() && a.arg->sameArgument(*b.arg);
    }
};

struct ProviderKeyHash {
    std::size_t operator()(const ProviderKey &key) const {
        std::size_t hash = std::hash<const void *>{}(key.origin);
        if (key.arg) {
            hash ^= key.arg->hash() + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        }
        return hash;
    }
};

} // namespace kinu::state::detail
