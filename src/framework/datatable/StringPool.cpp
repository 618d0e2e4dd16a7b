/*
 * Looks up pooled strings by index, throwing on a bad one.
 */
#include "framework/datatable/StringPool.h"

#include "engine/log/Log.h"
#include "framework/datatable/DataFormatError.h"

namespace Framework {

const std::string& StringPool::At(int32_t index) const {
    // Negatives are refused before the cast to unsigned; an index equal to the size is already
    // outside.
    if (index < 0 || static_cast<size_t>(index) >= m_Strings.size()) {
        throw DataFormatError(
            Engine::Str("string index ", index, " is outside the pool of ", m_Strings.size(), " strings"));
    }
    return m_Strings[static_cast<size_t>(index)];
}

}  // namespace Framework
