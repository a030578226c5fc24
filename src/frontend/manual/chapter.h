#pragma once

#include <QList>
#include <QQmlEngine>
#include <QVariantList>

// The texts of assets/text/, which are written in a small part of Markdown:
//
//     # Chapter      ## Section      - bullet      1. step      > advice      ![](../art/sign.svg) what it stands for
//
// with **bold**, *italics* and [links](https://...). A paragraph runs on until a blank line or the next item of a list.
namespace varnholt {

struct Paragraph {
    Q_GADGET
    QML_VALUE_TYPE(paragraph)
    Q_PROPERTY(QString text MEMBER Text CONSTANT)
    Q_PROPERTY(QString mark MEMBER Mark CONSTANT)
    Q_PROPERTY(QString sign MEMBER Sign CONSTANT)
    Q_PROPERTY(QString number MEMBER Number CONSTANT)

public:
    QString Text;    // For a RichLabel.
    QString Mark;    // "##", "-" or ">", if it began with one.
    QString Sign;    // A picture, relative to the assets folder.
    QString Number;  // Of a step.
};

struct Chapter {
    Q_GADGET
    QML_VALUE_TYPE(chapter)
    Q_PROPERTY(QString title MEMBER Title CONSTANT)
    Q_PROPERTY(QVariantList paragraphs READ Model CONSTANT)

public:
    QVariantList Model() const;
    // The addresses of its links, from the top.
    QStringList Links() const;

    QString Title;
    QList<Paragraph> Paragraphs;
};

QList<Chapter> ParseChapters(const QString& markdown);
// The file is named relative to the assets folder. One that cannot be read has no chapters.
QList<Chapter> ReadChapters(const QString& file);

}  // namespace varnholt
