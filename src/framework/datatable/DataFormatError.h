#pragma once
// Thrown by the table, config and dictionary readers when the content is malformed (truncated bytes,
// a cell that does not convert, an index outside the string pool). The loaders catch it and turn it
// into a failed load with one log line, so callers never see it escape a Load call.
#include <stdexcept>

namespace Framework {

class DataFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Framework
