#pragma once

#include "drawables/QLImageShape.h"
#include "platform/Archivable.h"
#include "platform/gui/Color.h"

// Draws a bank card's picture: a blue card of the text's base size and aspect, with the
// text in its colour, fitted and centred in any size asked for. Set the text and font
// name before the base size, which fixes the font size.
class QLBankShapeRenderer : public platform::Archivable {
public:
    QString stringData() const { return mStringData; }
    void setStringData(const QString& text) { mStringData = text; }
    QString fontName() const { return mFontName; }
    void setFontName(const QString& name) { mFontName = name; }
    platform::Color fontColor() const { return mFontColor; }
    void setFontColor(const platform::Color& colour) { mFontColor = colour; }
    QSizeF originalSize() const { return mOriginalSize; }
    // Also the font size: the largest at which the text fits the size.
    void setOriginalSize(QSizeF size);
    int fontSize() const { return mFontSize; }

    // A new picture of the size; null for an empty size.
    QImage imageForSize(QSize size) const;
    // How many pictures the renderer has drawn.
    int renderCount() const { return mRenderCount; }

    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

private:
    QString mStringData;
    QString mFontName;
    platform::Color mFontColor = platform::Color::whiteColor();
    QSizeF mOriginalSize = QSizeF(0, 0);
    int mFontSize = 0;
    mutable int mRenderCount = 0;
};

// A card from the card banks on a page: one word part, letter or number on a blue card.
// Its picture is drawn again whenever it is made, resized, decoded or drawn at another
// pixel size, so it stays sharp at every zoom; a stretched card keeps its text's aspect.
// A copy shares its renderer.
class QLBankShape : public QLImageShape {
public:
    QLBankShape();

    // A card of the text at its default size, drawn by a new renderer in white Arial.
    static std::shared_ptr<QLBankShape> shapeWithString(const QString& text);
    // The text's size in Arial at the largest size whose line is at most 133 high.
    static QSizeF defaultSizeForString(const QString& text);

    // 1 word-builder card, 2 place-value card; 0 unset.
    int bankType() const { return mBankType; }
    void setBankType(int type) { mBankType = type; }
    // 1 beginning, 2 middle, 3 end, 4 letter; 0 none.
    int bankSubType() const { return mBankSubType; }
    void setBankSubType(int subType) { mBankSubType = subType; }
    QString data() const { return mData; }
    void setData(const QString& text) { mData = text; }
    std::shared_ptr<QLBankShapeRenderer> renderer() const { return mRenderer; }
    void setRenderer(std::shared_ptr<QLBankShapeRenderer> renderer) { mRenderer = std::move(renderer); }

    void setSize(QSizeF size) override;
    void drawImage(bool withImage) const override;
    int toolBarItemType() const override { return 2; }
    bool supportsFlippingInRederingView() const override { return true; }

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    void copyInto(QLDrawableElement& copy) const override;

private:
    QSize pixelSize(QSizeF size) const;

    int mBankType = 0;
    int mBankSubType = 0;
    QString mData;
    std::shared_ptr<QLBankShapeRenderer> mRenderer;
};
