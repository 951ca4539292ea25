/*
 * Collects entry descriptions in memory and creates the archive only in write(), so one builder
 * can be written several times. Ordinary entries go through minizip's compression, which works out
 * size and CRC itself. Entries with a declared size take the raw path, where the code supplies
 * both. A failing entry does not stop the later ones, but it makes the result false.
 */
#include "support/ZipBuilder.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>

namespace testsupport {

namespace {

constexpr std::size_t kFillPiece = 1 << 20;

// The raw deflate stream of the bytes, as a zip entry holds it.
std::string rawDeflated(const std::string& bytes)
{
    z_stream stream{};
    // Negative window bits leave out the zlib header and trailer, which a zip entry must not
    // contain.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets the single Z_FINISH call below complete; the string is then cut
    // to what was produced.
    std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Writes the run from one reused 1 MiB piece, so memory stays constant however large the count.
// For 2500000 bytes it writes 1048576 twice and then 402848; a count of 0 writes nothing.
bool writeFill(zipFile zip, char fill, std::uint64_t count)
{
    const std::string piece(kFillPiece, fill);
    for (std::uint64_t left = count; left > 0;) {
        const std::size_t size = std::size_t(std::min<std::uint64_t>(left, piece.size()));
        if (zipWriteInFileInZip(zip, piece.data(), unsigned(size)) != ZIP_OK)
            return false;
        left -= size;
    }
    return true;
}

// Written raw, so that the headers carry the given size.
bool writeMisdeclared(zipFile zip, const std::string& name, const std::string& bytes, bool deflate,
                      std::uint64_t declared)
{
    zip_fileinfo info{};
    const std::string data = deflate ? rawDeflated(bytes) : bytes;
    // The 1 after the level asks for raw mode: minizip stores the data as given and expects size
    // and CRC at closing. The last argument turns on zip64 fields once the declared size no longer
    // fits 32 bits.
    if (zipOpenNewFileInZip4_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                                Z_BEST_COMPRESSION, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0,
                                declared > 0xffffffffu) != ZIP_OK)
        return false;
    bool ok = zipWriteInFileInZip(zip, data.data(), unsigned(data.size())) == ZIP_OK;
    // Taken over the true, uncompressed bytes, so the declared size is the only false value in the
    // headers.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size()));
    // The close comes first in the condition so that the entry is closed even after a failed
    // write.
    return zipCloseFileInZipRaw64(zip, declared, crc) == ZIP_OK && ok;
}

}  // namespace

ZipBuilder& ZipBuilder::add(const std::string& name, const std::string& bytes, bool deflate)
{
    mEntries.push_back({name, bytes, deflate});
    return *this;
}

ZipBuilder& ZipBuilder::addInflating(const std::string& name, const std::string& head, char fill,
                                     std::uint64_t fillCount)
{
    mEntries.push_back({name, head, true, fill, fillCount});
    return *this;
}

ZipBuilder& ZipBuilder::addMisdeclared(const std::string& name, const std::string& bytes,
                                       std::uint64_t declaredSize, bool deflate)
{
    mEntries.push_back({name, bytes, deflate, 0, 0, declaredSize});
    return *this;
}

bool ZipBuilder::write(const std::string& path) const
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const Entry& entry : mEntries) {
        // Tests whether a size was given, not its value, so a declared size of 0 also takes the
        // raw path.
        if (entry.declaredSize) {
            // The call stands before ok so that it still runs after an earlier failure.
            ok = writeMisdeclared(zip, entry.name, entry.bytes, entry.deflate, *entry.declaredSize) && ok;
            continue;
        }
        zip_fileinfo info{};
        int method = entry.deflate ? Z_DEFLATED : 0;
        int level = entry.deflate ? Z_DEFAULT_COMPRESSION : 0;
        if (zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  method, level, entry.fillCount > 0xffffffffu) != ZIP_OK) {
            ok = false;
            continue;
        }
        if (zipWriteInFileInZip(zip, entry.bytes.data(), unsigned(entry.bytes.size())) != ZIP_OK
            || !writeFill(zip, entry.fill, entry.fillCount))
            ok = false;
        zipCloseFileInZip(zip);
    }
    // zipClose writes the central directory and frees the handle, so it must run whatever ok
    // holds.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace testsupport
