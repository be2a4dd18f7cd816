// Column tables: rows held as parallel columns with an optional nested table per row.
// The result directories of the model use them (one row per stored step); the model
// files read and write them, analysis control fills them, the result views look up steps.
#pragma once

#include "core/records.h"

// Row count 0 and every column pointer (nested tables included) null; the stored count
// is left as it is.
void initColumnTable(ColumnTable* table);

// Resizes every column to n rows, keeping existing rows (new rows are not cleared; a
// column without an array starts zero-filled). The nested-table array follows only when
// the table has one. n = 0 frees everything and zeroes the stored count.
void resizeColumnTable(ColumnTable* table, int n);

// Makes `destination` an independent copy of the rows of `source`, nested tables
// included; the destination's stored count is not changed.
void copyColumnTable(const ColumnTable* source, ColumnTable* destination);

// Frees the columns of the table and of its nested tables, leaving it empty.
void freeColumnTable(ColumnTable* table);
