/*
 * Builds the whole WAV file in memory, a 44-byte header and then the samples, and writes it in one
 * call. The numbers pass through two small lambdas that store them little-endian, as the format
 * demands on any host.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdint>

namespace testsupport {

// Writes a mono 16-bit PCM WAV file of a 440 Hz tone; false when it cannot be written.
inline bool writeTestWav(const QString& path, double seconds = 0.25, int rate = 8000)
{
    const auto samples = std::uint32_t(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    QByteArray bytes;
    auto put32 = [&](std::uint32_t value) {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    };
    auto put16 = [&](std::uint16_t value) {
        char raw[2];
        qToLittleEndian(value, raw);
        bytes.append(raw, 2);
    };
    bytes.append("RIFF");
    // The RIFF size leaves out the tag and this field itself: with the defaults, 2000 samples make
    // 4000 data bytes and the value is 4036.
    put32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(std::uint32_t(rate));
    put32(std::uint32_t(rate) * 2);
    put16(2);
    put16(16);
    bytes.append("data");
    put32(dataBytes);
    for (std::uint32_t index = 0; index < samples; ++index)
        put16(std::uint16_t(std::int16_t(8000 * std::sin(2 * M_PI * 440 * index / rate))));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace testsupport
