#pragma once
// Base of every table row class. A row reads itself from one row of a table file, in either form;
// the table hands it a reader that is already positioned on the row (see TextRowReader and
// ByteRowReader, whose matching Read calls let one template serve both forms). A row returns false
// or throws to refuse the data; the table then fails to load and names the row.
#include <cstdint>

namespace Framework {

class TextRowReader;
class ByteRowReader;
class ByteRowWriter;

class DataRowBase {
  public:
    DataRowBase() = default;
    DataRowBase(const DataRowBase&) = default;
    DataRowBase(DataRowBase&&) = default;
    DataRowBase& operator=(const DataRowBase&) = default;
    DataRowBase& operator=(DataRowBase&&) = default;
    virtual ~DataRowBase() = default;

    // The row's key, unique within its table.
    virtual int32_t Id() const = 0;
    virtual bool ParseDataRow(TextRowReader& row) = 0;
    virtual bool ParseDataRow(ByteRowReader& row) = 0;
    // The byte form of this row, for the table compiler; rows that are never compiled keep false.
    virtual bool WriteDataRow(ByteRowWriter& /*row*/) const { return false; }
};

}  // namespace Framework
