// The count block at the head of slot 0 of the model file: 100 ints that size every table of
// the model and carry its analysis kind, options and module. Read by the loading driver
// (and its checks before anything is changed), built and written by the save sequence.
#pragma once

#include <cstdint>

#include "shell/file_services.h"

const int kCountBlockWords = 100;          // ints of the count block of versions 51 and later
const int kCountBlockWordsShort = 30;      // ints of the older count blocks

// The 100 stored words. Words whose destination has no setting of its own in the program
// are carried in gModelCountBlock from the file read to the next save.
struct ModelCountBlock {
    int32_t word[kCountBlockWords]; // the stored ints in file order (swapped to the machine's order)
};

extern ModelCountBlock gModelCountBlock; // the count block last read or written
extern int gElementListCount;            // entries of the element list read: element count plus its extra entries

// Number of ints the count block of `version` stores.
int countBlockWordCount(int32_t version);

// Reads the stored words of the count block at `offset` of `stream` with the typed reads
// into `block` (the words not stored are 0). True when the read succeeded.
bool readCountBlockWords(FileStream stream, int64_t offset, ModelCountBlock* block);

// True when a file of `version` with this count block belongs to the running module;
// otherwise shows "Not a Tessaron data file!" (or the running module's own text) and
// returns false. Files before version 123 always pass.
bool checkCountBlockModule(const ModelCountBlock* block, int32_t version);

// The count block of a current file at the buffered reader's position: reads it, checks
// the module, applies it to the model's settings and counts. False for a file of another
// module. Versions below 44 take the older layout (readModelCountBlockOld).
bool readModelCountBlock();
bool readModelCountBlockOld();

// Places the 30 ints of the count block of versions below 44 into the current layout.
void mapOldCountBlock(const int32_t* old, ModelCountBlock* block);

// Puts a read count block into the model's settings and counts.
void applyModelCountBlock(const ModelCountBlock* block, int32_t version);

// Fills the 100 words from the model's settings and counts (over the carried block).
void buildModelCountBlock(ModelCountBlock* block);

// Builds the block and writes it unbuffered at directory slot 0. True when written.
bool writeModelCountBlock();
