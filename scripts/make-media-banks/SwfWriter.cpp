/*
 * Builds a complete Flash file in memory, from single bits up to the finished byte array. Bits
 * packs the fields that do not fill whole bytes, the small helpers turn numbers, rectangles and
 * offsets into their stored form, and tag puts a code and length before each body. swfFile joins
 * these tags in playing order: a shape or button is defined under an id before it is placed at a
 * depth, and later frames move what is already placed. Ids and depths are handed out in swfFile
 * alone and must not clash.
 */
#include "SwfWriter.h"

#include <QtEndian>

#include <zlib.h>

#include <stdexcept>

namespace {

constexpr int kTwips = 20;

// Bits, most significant first, padded to whole bytes.
class Bits {
public:
    // Takes the lowest count bits of the value and starts a new zero byte whenever the last one is
    // full. For example, put(5, 3) on an empty object gives the bits 101 and so the byte 0xa0.
    void put(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            if (mUsed == 0)
                mBytes.append('\0');
            if ((value >> i) & 1u)
                mBytes[mBytes.size() - 1] = char(mBytes.back() | (0x80 >> mUsed));
            mUsed = (mUsed + 1) % 8;
        }
    }
    // The mask keeps the two's complement form in the given width, so -3 in 3 bits is 101. A width
    // of 32 is handled apart because shifting a 32-bit number by 32 is undefined.
    void putSigned(qint32 value, int count) { put(quint32(value) & ((count == 32) ? ~0u : ((1u << count) - 1)), count); }
    QByteArray bytes() const { return mBytes; }

private:
    QByteArray mBytes;
    // Bits taken in the last byte; 0 means that the next bit opens a new one.
    int mUsed = 0;
};

// Bits a signed value takes, its sign included.
int signedBits(qint32 value)
{
    // Widens until the value fits: 0 takes 1 bit, 1 takes 2, and 200 takes 9, since 8 bits end at
    // 127.
    int bits = 1;
    while (value < -(1 << (bits - 1)) || value >= (1 << (bits - 1)))
        ++bits;
    return bits;
}

int signedBits(std::initializer_list<qint32> values)
{
    int bits = 1;
    for (qint32 value : values)
        bits = std::max(bits, signedBits(value));
    return bits;
}

QByteArray u16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

QByteArray rect(const QRect& pixels)
{
    // The far edges come from left plus width, because QRect::right() is one pixel less. A stage
    // of 100 by 50 gives 0, 2000, 0 and 1000 twips, which need 12 bits each.
    const qint32 x0 = pixels.left() * kTwips, x1 = (pixels.left() + pixels.width()) * kTwips;
    const qint32 y0 = pixels.top() * kTwips, y1 = (pixels.top() + pixels.height()) * kTwips;
    const int n = signedBits({x0, x1, y0, y1});
    Bits bits;
    bits.put(quint32(n), 5);
    for (qint32 value : {x0, x1, y0, y1})
        bits.putSigned(value, n);
    return bits.bytes();
}

QByteArray translation(QPoint pixels)
{
    Bits bits;
    bits.put(0, 1);  // no scale
    bits.put(0, 1);  // no rotation
    const qint32 x = pixels.x() * kTwips, y = pixels.y() * kTwips;
    const int n = signedBits({x, y});
    bits.put(quint32(n), 5);
    bits.putSigned(x, n);
    bits.putSigned(y, n);
    return bits.bytes();
}

QByteArray rgb(const QColor& colour)
{
    return QByteArray(1, char(colour.red())) + char(colour.green()) + char(colour.blue());
}

QByteArray tag(int code, const QByteArray& body)
{
    // A body of up to 62 bytes has its length in the low six bits, so code 9 with 3 bytes gives
    // 0x0243. The value 0x3f there says that a 32-bit length follows.
    if (body.size() < 0x3f)
        return u16((code << 6) | int(body.size())) + body;
    return u16((code << 6) | 0x3f) + u32(quint32(body.size())) + body;
}

// DefineShape of a filled rectangle of that size at the origin.
QByteArray rectangleShape(int id, QSize size, const QColor& colour)
{
    const qint32 w = size.width() * kTwips, h = size.height() * kTwips;
    QByteArray body = u16(id) + rect(QRect(QPoint(0, 0), size));
    body += char(1) + QByteArray(1, '\0') + rgb(colour);  // one solid fill style
    body += char(0);                                       // no line styles
    Bits records;
    records.put(1, 4);  // fill bits
    records.put(0, 4);  // line bits
    // Style change: fill style 1 on the right of the edges, starting at the origin.
    records.put(0, 1);
    // The two set flags announce a move and a fill index. The move follows first, as a width of 1
    // and two zero offsets, then the index in the one fill bit declared above.
    records.put(0b00011, 5);
    records.put(1, 5);
    records.putSigned(0, 1);
    records.putSigned(0, 1);
    records.put(1, 1);
    // Right, down, left and up, so the outline closes where it began.
    for (const auto& [dx, dy] : {std::pair{w, 0}, std::pair{0, h}, std::pair{-w, 0}, std::pair{0, -h}}) {
        const int n = signedBits({dx, dy});
        records.put(1, 1);  // edge
        records.put(1, 1);  // straight
        // The width is stored less 2, so a 9-bit edge stores 7 and no edge may use fewer than 2
        // bits. Four bits reach 15, which limits an edge to 17 bits, or 3276 pixels.
        records.put(quint32(std::max(n, 2) - 2), 4);
        records.put(1, 1);  // general line
        records.putSigned(dx, std::max(n, 2));
        records.putSigned(dy, std::max(n, 2));
    }
    records.put(0, 6);  // end of shape
    return tag(2, body + records.bytes());
}

QByteArray placeObject(int depth, int character, QPoint at, bool move)
{
    // The flags say which fields follow: 0x02 a character, 0x04 a position. With 0x01 and no
    // character, the object already at that depth is moved.
    const char flags = char((character != 0 ? 0x02 : 0) | 0x04 | (move ? 0x01 : 0));
    QByteArray body = QByteArray(1, flags) + u16(depth);
    if (character != 0)
        body += u16(character);
    return tag(26, body + translation(at));
}

// DefineButton2 showing the shape in every state; a click runs Play (0x06) or Stop (0x07).
QByteArray button(int id, int shape, bool plays)
{
    QByteArray record = QByteArray(1, char(0x0f)) + u16(shape) + u16(1) + translation(QPoint(0, 0));
    record += char(0);  // colour transform without terms
    const QByteArray characters = record + char(0);
    // The leading zero marks this as the last action block; 0x08 stands for the mouse button let
    // go over the button, and the final zero ends the actions.
    const QByteArray condition = u16(0) + QByteArray(1, char(0x08)) + char(0) + char(plays ? 0x06 : 0x07) + char(0);
    // The offset to the actions counts from its own two bytes, hence the 2: with 9 bytes of
    // characters it is 11.
    return tag(34, u16(id) + char(0) + u16(int(2 + characters.size())) + characters + condition);
}

}  // namespace

QByteArray swfFile(const SwfMovie& movie, bool compressed)
{
    QByteArray tags = tag(69, u32(0));  // file attributes: nothing asked for
    tags += tag(9, rgb(movie.background));
    tags += rectangleShape(1, movie.still.size(), movie.stillColour);
    tags += rectangleShape(2, movie.moving.size(), movie.movingColour);
    tags += placeObject(1, 1, movie.still.topLeft(), false);
    tags += placeObject(2, 2, movie.moving.topLeft(), false);
    // Each button uses two ids, one for its shape and one for itself, but a single depth: the
    // first takes ids 3 and 4 at depth 3, the second 5 and 6 at depth 4.
    int id = 3;
    int depth = 3;
    for (const SwfButton& b : movie.buttons) {
        tags += rectangleShape(id, b.rect.size(), b.colour);
        tags += button(id + 1, id, b.plays);
        tags += placeObject(depth++, id + 1, b.rect.topLeft(), false);
        id += 2;
    }
    tags += tag(1, {});
    // The first frame is already shown above, so 12 frames need 11 moves. Each position is counted
    // from the start, not from the frame before.
    for (int frame = 1; frame < movie.frames; ++frame) {
        tags += placeObject(2, 0, movie.moving.topLeft() + QPoint(frame * movie.step, 0), true);
        tags += tag(1, {});
    }
    tags += tag(0, {});

    // The frame rate is stored in 1/256 frames, so this is 12 frames a second.
    const QByteArray rest = rect(QRect(QPoint(0, 0), movie.stage)) + u16(12 << 8) + u16(movie.frames) + tags;
    // Counts the 8 header bytes and the unpacked rest, also when the file is compressed; only the
    // part after the header is packed.
    const quint32 length = quint32(8 + rest.size());
    QByteArray header = QByteArray(compressed ? "CWS" : "FWS") + char(10) + u32(length);
    if (!compressed)
        return header + rest;
    // Goes in as the room available and comes back as the bytes used, to which the buffer is then
    // cut.
    uLongf size = compressBound(uLong(rest.size()));
    QByteArray packed(qsizetype(size), '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rest.constData()),
                 uLong(rest.size())) != Z_OK)
        throw std::runtime_error("cannot compress a movie");
    packed.resize(qsizetype(size));
    return header + packed;
}
