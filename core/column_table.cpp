// Column tables of the result directories: initialising, resizing column by column,
// deep copying with nested tables, and freeing. Called by the model workspace, the model
// files, analysis control and the result views.
#include "core/objects.h"

#include <cstring>

#include "core/memory.h"

void initColumnTable(ColumnTable* table)
{
    table->rowCount = 0;
    table->offsets = nullptr;
    table->stepNumbers = nullptr;
    table->times = nullptr;
    table->increments = nullptr;
    table->loadFactors = nullptr;
    table->flags = nullptr;
    table->nested = nullptr;
}

void resizeColumnTable(ColumnTable* table, int n)
{
    if (n == table->rowCount)
        return;
    if (n <= 0) {
        table->offsets = (int64_t*)freeBlockReturningNull(table->offsets);
        table->stepNumbers = (int32_t*)freeBlockReturningNull(table->stepNumbers);
        table->times = (double*)freeBlockReturningNull(table->times);
        table->increments = (double*)freeBlockReturningNull(table->increments);
        table->loadFactors = (double*)freeBlockReturningNull(table->loadFactors);
        table->flags = (int16_t*)freeBlockReturningNull(table->flags);
        table->nested = (ColumnTable*)freeBlockReturningNull(table->nested);
        table->storedCount = 0;
        table->rowCount = 0;
        return;
    }
    table->offsets = (int64_t*)reallocArray(table->offsets, n, sizeof(int64_t));
    table->stepNumbers = (int32_t*)reallocArray(table->stepNumbers, n, sizeof(int32_t));
    table->times = (double*)reallocArray(table->times, n, sizeof(double));
    table->increments = (double*)reallocArray(table->increments, n, sizeof(double));
    table->loadFactors = (double*)reallocArray(table->loadFactors, n, sizeof(double));
    table->flags = (int16_t*)reallocArray(table->flags, n, sizeof(int16_t));
    if (table->nested)
        table->nested = (ColumnTable*)reallocArray(table->nested, n, sizeof(ColumnTable));
    table->rowCount = n;
}

// Copies `rows` entries of one column; nothing when either side has no array.
template <typename T>
static void copyColumn(T* destination, const T* source, int rows)
{
    if (destination && source && rows > 0)
        std::memcpy(destination, source, (size_t)rows * sizeof(T));
}

// A nested table of the copy carries its stage's step count (the stored count) along with
// its rows, so that the copy of a stage table still tells how many steps each stage has.
void copyColumnTable(const ColumnTable* source, ColumnTable* destination)
{
    int rows = source->rowCount;
    if (source->nested && destination->nested) {
        for (int i = 0; i < destination->rowCount; i++)
            freeColumnTable(&destination->nested[i]);
        destination->nested = (ColumnTable*)freeBlockReturningNull(destination->nested);
    }
    resizeColumnTable(destination, rows);
    copyColumn(destination->offsets, source->offsets, rows);
    copyColumn(destination->stepNumbers, source->stepNumbers, rows);
    copyColumn(destination->times, source->times, rows);
    copyColumn(destination->increments, source->increments, rows);
    copyColumn(destination->loadFactors, source->loadFactors, rows);
    copyColumn(destination->flags, source->flags, rows);
    if (!source->nested || rows == 0)
        return;
    destination->nested = (ColumnTable*)allocZeroedArray(rows, sizeof(ColumnTable));
    for (int i = 0; i < rows; i++) {
        initColumnTable(&destination->nested[i]);
        copyColumnTable(&source->nested[i], &destination->nested[i]);
        destination->nested[i].storedCount = source->nested[i].storedCount;
    }
}

void freeColumnTable(ColumnTable* table)
{
    if (table->nested)
        for (int i = 0; i < table->rowCount; i++)
            freeColumnTable(&table->nested[i]);
    resizeColumnTable(table, 0);
}
