// Helpers of the result file tests: a working folder with a model file record, a message
// box answerer that keeps the notices shown, and a byte writer that lays out hand-made
// result areas in either byte order. Header-only; every test process starts fresh.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "shell/open_by_record.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "shell/file_specs.h"

namespace results {

// Texts of every message box shown, in order.
inline std::vector<std::string> noticesShown()
{
    std::vector<std::string> texts;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
            texts.push_back(record.text);
    }
    return texts;
}

// Answers every message box with OK.
inline void answerOk(PlatModalLoop* loop, void*)
{
    platEndModalLoop(loop, kIdOk);
}

// A record naming `path` with its folder part, as the dialogs fill one.
inline void makeSpec(FileSpec* spec, const std::string& path)
{
    initFileSpec(spec);
    std::snprintf(spec->path, spec->pathCapacity, "%s", path.c_str());
    size_t slash = path.rfind('/');
    size_t name = slash == std::string::npos ? 0 : slash + 1;
    std::snprintf(spec->title, spec->titleCapacity, "%s", path.c_str() + name);
    spec->fileOffset = (uint16_t)name;
}

// Bytes of a file laid out value by value in a chosen byte order.
struct ByteImage {
    std::vector<uint8_t> bytes; // the file
    bool bigEndian = false;     // values are written most significant byte first

    void put(const void* value, size_t size)
    {
        const uint8_t* p = (const uint8_t*)value;
        for (size_t i = 0; i < size; i++)
            bytes.push_back(bigEndian ? p[size - 1 - i] : p[i]);
    }
    void i16(int16_t v) { put(&v, 2); }
    void i32(int32_t v) { put(&v, 4); }
    void i64(int64_t v) { put(&v, 8); }
    void f64(double v) { put(&v, 8); }
    void f32(float v) { put(&v, 4); }
    void zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
    int64_t size() const { return (int64_t)bytes.size(); }
    // Overwrites an int32 at `offset` (in the image's order).
    void patch32(int64_t offset, int32_t v)
    {
        ByteImage one;
        one.bigEndian = bigEndian;
        one.i32(v);
        std::memcpy(&bytes[(size_t)offset], one.bytes.data(), 4);
    }
    void patch64(int64_t offset, int64_t v)
    {
        ByteImage one;
        one.bigEndian = bigEndian;
        one.i64(v);
        std::memcpy(&bytes[(size_t)offset], one.bytes.data(), 8);
    }
    bool writeTo(const std::string& path) const
    {
        FileHandle file = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
        if (file == kNoFile)
            return false;
        uint32_t done = 0;
        bool ok = platWriteFile(file, bytes.data(), (uint32_t)bytes.size(), &done) && done == bytes.size();
        platCloseFile(file);
        return ok;
    }
};

} // namespace results
