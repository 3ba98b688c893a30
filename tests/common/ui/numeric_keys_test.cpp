// The number boxes' one rule, typed key by key into a box in the C locale and
// in two locales whose programs show a decimal comma (de_DE, ar_EG): the
// locale's separator once, a point in a comma locale as the comma, digits
// 0-9 only, a minus sign only at the start of a signed box.
#include "DecimalCommaTest.h"
#include "NumericKeys.h"
#include "Numbers.h"
#include "Typing.h"

#include <QKeyEvent>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

using namespace orr;

namespace {

// A box whose only key filter is the shared one, as every number box has it.
class SharedFilter : public QObject {
public:
    explicit SharedFilter(bool isSigned) : isSigned_(isSigned) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const QString t = static_cast<QKeyEvent*>(e)->text();
        return !t.isEmpty() && NumericKeyUsedUp(static_cast<QLineEdit*>(o), t.at(0), isSigned_);
    }

private:
    bool isSigned_;
};

struct BoxLocale {
    const char* name;
    QLocale locale;
    bool comma; // the start-up test finds a decimal comma
};

// The toolkit's locale for a scope, with the programs' start-up test run in
// it as a program starting there runs it.
class InLocale {
public:
    explicit InLocale(const BoxLocale& l) : saved_(QLocale())
    {
        QLocale::setDefault(l.locale);
        DecimalCommaTest();
    }
    ~InLocale()
    {
        QLocale::setDefault(saved_);
        DecimalComma = false;
    }

private:
    QLocale saved_;
};

const BoxLocale Locales[] = {
    {"C", QLocale::c(), false},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany), true},
    {"ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt), true},
};

// A box text written with a point for the locale's separator.
QString InLocaleNotation(const char* text, bool comma)
{
    QString t = QString::fromUtf8(text);
    if (comma) t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

} // namespace

TEST(NumericKeys, KeysInEachLocale)
{
    // The box's text before, its selection (or caret when the length is 0),
    // the keys, and the text after them in the C locale and in a comma
    // locale. Box texts write the locale's separator as a point; the keys
    // are the characters typed.
    struct Case {
        const char* start;
        int selStart, selLength;
        const char* keys;
        bool isSigned;
        const char* inC;
        const char* inComma;
    };
    const Case cases[] = {
        {"", 0, 0, "1.5", false, "1.5", "1.5"}, // a point is the separator in both
        {"", 0, 0, "1,5", false, "15", "1.5"},  // a comma only where it is the separator
        {"12", 2, 0, "5", false, "125", "125"},
        {"12", 2, 0, "a e+", false, "12", "12"},
        {"1.2", 3, 0, ".", false, "1.2", "1.2"}, // a second separator, as a point ...
        {"1.2", 3, 0, ",", false, "1.2", "1.2"}, // ... or as a comma
        {"", 0, 0, "1.5.3", false, "1.53", "1.53"},
        {"", 0, 0, "1,5.3", false, "15.3", "1.53"},
        {"1.2", 0, 3, ".", false, ".", "."},       // replaces the selection that holds the separator
        {"1.25", 3, 1, ".", false, "1.25", "1.25"}, // a selection elsewhere leaves it in the box
        {"1.25", 1, 3, ".7", false, "1.7", "1.7"},
        {"12", 2, 0, "\b", false, "1", "1"},
        {"", 0, 0, "\b", false, "", ""},
        // Digits of other scripts (Arabic-Indic, Persian, Devanagari, full
        // width) and the Arabic decimal separator: a box reads only 0-9.
        {"12", 2, 0, "٤٥۴४４٫", false, "12", "12"},
        {"", 0, 0, "٤٥", false, "", ""},
        {"12", 0, 2, "٤", false, "12", "12"}, // over a selection it leaves the text as it was
        // The minus sign of a signed box.
        {"12", 0, 0, "-", true, "-12", "-12"},
        {"12", 1, 0, "-", true, "12", "12"},   // only at the start
        {"-12", 0, 0, "-", true, "-12", "-12"}, // only once
        {"1.5", 0, 3, "-", true, "-", "-"},     // over a selection from the start
        {"1.5", 1, 2, "-", true, "1.5", "1.5"}, // ... but not over one further on
        {"-0.5", 0, 0, "5", true, "-0.5", "-0.5"}, // nothing in front of the sign
        {"-0.5", 0, 0, ".", true, "-0.5", "-0.5"},
        {"-0.5", 0, 0, ",", true, "-0.5", "-0.5"},
        {"-0.5", 0, 4, "5", true, "5", "5"}, // unless it replaces the sign
        {"-0.5", 1, 0, "5", true, "-50.5", "-50.5"},
        {"", 0, 0, "-.5", true, "-.5", "-.5"},
        {"12", 0, 0, "-", false, "12", "12"}, // an unsigned box
    };
    for (const BoxLocale& l : Locales) {
        InLocale locale(l);
        ASSERT_EQ(DecimalComma, l.comma) << l.name;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l.name) + ": \"" + c.start + "\" + \"" + c.keys + "\"");
            QLineEdit box;
            SharedFilter filter(c.isSigned);
            box.installEventFilter(&filter);
            box.setText(InLocaleNotation(c.start, l.comma));
            if (c.selLength) box.setSelection(c.selStart, c.selLength);
            else box.setCursorPosition(c.selStart);
            TypeKeys(&box, QString::fromUtf8(c.keys));
            EXPECT_EQ(box.text().toStdString(), InLocaleNotation(l.comma ? c.inComma : c.inC, l.comma).toStdString());
        }
    }
}

// The comma put in for a point is an edit of the box like a typed key's: it
// replaces the selection, the caret stands after it, the box reports the
// edit, and one undo takes it out again. A keypad's point is the same key.
TEST(NumericKeys, APointInACommaLocaleIsTypedAsTheComma)
{
    InLocale locale(Locales[1]);
    ASSERT_TRUE(DecimalComma);
    QLineEdit box;
    SharedFilter filter(false);
    box.installEventFilter(&filter);
    QStringList edited, changed;
    QObject::connect(&box, &QLineEdit::textEdited, [&](const QString& t) { edited << t; });
    QObject::connect(&box, &QLineEdit::textChanged, [&](const QString& t) { changed << t; });

    box.setText(QStringLiteral("125"));
    box.setCursorPosition(1);
    edited.clear();
    changed.clear();
    TypeKeys(&box, QStringLiteral("."));
    EXPECT_EQ(box.text(), QStringLiteral("1,25"));
    EXPECT_EQ(box.cursorPosition(), 2);
    EXPECT_EQ(edited, QStringList{QStringLiteral("1,25")});
    EXPECT_EQ(changed, QStringList{QStringLiteral("1,25")});
    TypeKeys(&box, QStringLiteral("7"));
    EXPECT_EQ(box.text(), QStringLiteral("1,725"));
    box.undo();
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("125"));

    box.setText(QStringLiteral("12,5"));
    box.setSelection(2, 2);
    edited.clear();
    TypeKeys(&box, QStringLiteral("."));
    EXPECT_EQ(box.text(), QStringLiteral("12,"));
    EXPECT_FALSE(box.hasSelectedText());
    EXPECT_EQ(edited, QStringList{QStringLiteral("12,")});
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("12,5"));

    box.clear();
    TypeKeys(&box, QStringLiteral("3.25"), Qt::KeypadModifier);
    EXPECT_EQ(box.text(), QStringLiteral("3,25"));
}

// What a box's text holds: either separator read as the decimal point, and
// only the digits 0-9 as digits.
TEST(NumericKeys, BoxTextsReadWithEitherSeparatorAndOnlyTheDigitsZeroToNine)
{
    struct Case {
        const char* text;
        bool holdsDigit;
        double value;
    };
    const Case cases[] = {
        {"1,5", true, 1.5}, {"1.5", true, 1.5}, {"-,5", true, -0.5}, {"12", true, 12},
        {",", false, 0},    {"-", false, 0},    {"", false, 0},      {"٤٥", false, 0},
        {"1٤", true, 1},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(BoxHoldsDigit(t), c.holdsDigit) << c.text;
        EXPECT_EQ(BoxValue(t), c.value) << c.text;
    }
}
