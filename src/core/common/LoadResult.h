#pragma once

// What a loader hands back: the value read, or the fatal kind and the full path that the
// caller shows through the fatal-error message before the program ends.

#include "core/common/FatalError.h"

#include <optional>
#include <string>
#include <utility>

namespace tandle {

struct LoadFailure
{
    FatalKind kind = FatalKind::File;
    std::string path;
};

template <typename T> class LoadResult
{
public:
    // Implicit, as with std::optional: a loader returns either a value or a failure.
    LoadResult(T value) : m_value(std::move(value)) {}
    LoadResult(LoadFailure failure) : m_failure(std::move(failure)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const { return *m_value; }
    T& value() { return *m_value; }
    const LoadFailure& failure() const { return m_failure; }

private:
    std::optional<T> m_value;
    LoadFailure m_failure;
};

} // namespace tandle
