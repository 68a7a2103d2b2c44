/*
 * Feeds the tests with canned lookups and sample declarations, and drives the path from LOG files
 * to the final file. The free functions build declarations as runs of 24-character fields, and the
 * fixture stores them under a type letter, "G" for employees and "H" for the self-employed. A test
 * fills the LOG files first, then calls the generator, then reads the result back cut into records
 * of 1900 bytes. The folder and the year are repeated as literals in several helpers and must stay
 * the same in all of them.
 */
#pragma once

// What the tests of the yearly withholding-tax file share: the lookups of a small school, the data
// of the window, the LOG files of three employees and two self-employed persons.

#include "returns/m770/archivi_log.h"
#include "returns/m770/file_definitivo.h"
#include "returns/m770/record_ab.h"

#include "support/ambiente_prova.h"
#include "support/oro_prova.h"
#include "support/python_sistema.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace prova770 {

// A file that cannot be opened gives a marker text instead of an empty array, so a comparison can
// tell a missing file from an empty one.
inline QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

// Characters `da` to `a` (1-based, both included).
inline QString pos(const QString& r, int da, int a) {
  // Positions 18 to 25 become mid(17, 8). With a = da - 1 the result is empty, but a smaller `a`
  // must not be passed: a length of -1 makes mid take everything up to the end.
  return r.mid(da - 1, a - da + 1);
}

// The lookups of the school of the tests: each call counted, so a test can see that every field
// makes its own.
struct Scuola {
  // The key is the number the caller asks for. Key 4 is present but empty, and a key not in the
  // map reads the same way, because value() falls back to an empty string.
  QMap<int, QString> istituto{{0, QStringLiteral("IC G. VERDI")},   {2, QStringLiteral("80012340586")},
                              {3, QStringLiteral("06/1234-567")},   {4, QString()},
                              {5, QStringLiteral("rmic000001@istruzione.it")},
                              {6, QStringLiteral("Via Roma 1")},    {7, QStringLiteral("00100")},
                              {8, QStringLiteral("H501")}};
  QMap<int, QString> capo{{0, QStringLiteral("CPOSTT60M10H501H")}, {1, QStringLiteral("CAPO")},
                          {2, QStringLiteral("Stefano")},           {3, QStringLiteral("M")},
                          {4, QStringLiteral("10/08/1960")},        {5, QStringLiteral("F205")},
                          {6, QStringLiteral("F205")},              {11, QStringLiteral("06 555-12")}};
  // Outer key the municipality code, inner key the kind of datum asked for.
  QMap<QString, QMap<int, QString>> comuni{
      {QStringLiteral("H501"), {{1, QStringLiteral("ROMA")}, {2, QStringLiteral("RM")}, {5, QStringLiteral("H501")}}},
      {QStringLiteral("F205"), {{1, QStringLiteral("MILANO")}, {2, QStringLiteral("MI")}, {5, QStringLiteral("F205")}}}};

  // The lambdas hold a pointer to this object and read the maps at the moment of the call. The
  // Scuola must therefore outlive the returned lookups, and a map changed after this call still
  // has its effect.
  returns::m770::Letture_Frontespizio letture() {
    returns::m770::Letture_Frontespizio l;
    l.Istituto = [this](int s) { return istituto.value(s); };
    l.Capo = [this](int s) { return capo.value(s); };
    l.Comune = [this](const QString& codice, int tipo) { return comuni.value(codice).value(tipo); };
    // Keeps the ASCII digits alone: "06/1234-567" gives "061234567".
    l.Solo_Cifre = [](const QString& t) {
      QString c;
      for (QChar ch : t.trimmed())
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) c += ch;
      return c;
    };
    return l;
  }
};

// Common starting data; a test takes its own copy and changes just the members it is about.
inline returns::m770::Dati_Frontespizio dati() {
  returns::m770::Dati_Frontespizio d;
  d.Cod_Fis_Brondal = QStringLiteral("BRNSFT70A01F205Y");
  d.Codice_Ateco = QStringLiteral("852000");
  d.Data_Carica = QStringLiteral("01/09/2010");
  d.Cod_Fis_Dicastero = QStringLiteral("80185250588");
  d.Firma_Dich = true;
  return d;
}

// A field of a declaration: the code and the value right-aligned in 16.
inline QString campo(const QString& codice, const QString& valore) {
  // Eight characters of code and sixteen of value make one 24-character field. rightJustified does
  // not cut, so a value longer than 16 would push every following field out of place.
  return codice + valore.rightJustified(16, QLatin1Char(' '));
}
// The same field with the value on the left, for texts such as fiscal codes and surnames.
inline QString testo(const QString& codice, const QString& valore) {
  return codice + valore.leftJustified(16, QLatin1Char(' '));
}

// An employee's declaration: the fiscal code first, then the amounts, then `altri` more fields.
inline QString dipendente(const QString& cf, const QString& cognome, const QStringList& importi, int altri = 0) {
  // Each amount is written "DB001005=5000,50": left(8) takes the code and mid(9) skips the equals
  // sign, so the code must have exactly eight characters.
  QString r = testo(QStringLiteral("DA001001"), cf) + testo(QStringLiteral("DA001002"), cognome);
  for (const QString& i : importi) r += campo(i.left(8), i.mid(9));
  // k % 100 keeps the number at two digits and the code at eight characters: k = 7 gives DB001607,
  // and from k = 100 on the codes repeat.
  for (int k = 0; k < altri; ++k) r += campo(QStringLiteral("DB0016%1").arg(k % 100, 2, 10, QLatin1Char('0')), QStringLiteral("1"));
  return r;
}

// Same "code=amount" form as for employees, but with the fiscal code as the one text field before
// the amounts.
inline QString autonomo(const QString& cf, const QStringList& importi) {
  QString r = testo(QStringLiteral("AU001001"), cf);
  for (const QString& i : importi) r += campo(i.left(8), i.mid(9));
  return r;
}

// GoogleTest builds a new fixture object for each test, so changes a test makes to `scuola` do not
// reach the next one.
class Prova770 : public support::TestConAmbiente {
 protected:
  QString nativo(const QString& w) { return ambiente().percorsi().toNative(w); }
  QString finale() { return nativo(QStringLiteral("C:\\EXPORT\\770\\Mod_770_2013.TXT")); }
  // Takes the name from the production function, so the file written here and the one a test looks
  // at cannot drift apart.
  QString log(const char* tipo) {
    return nativo(returns::m770::Nome_File_Log(QStringLiteral("C:\\EXPORT\\"), QString::fromLatin1(tipo),
                                               QStringLiteral("2013")));
  }
  // The LOG file of `tipo` holding the declarations, stored as the scans store them.
  void scriviLog(const char* tipo, const QList<std::pair<QString, QString>>& persone) {
    // Starts at a value other than the expected 0, so the check below passes only if the call has
    // really set it.
    int fine = -1;
    returns::m770::Verifica_Esistenza_Path_Archivi(ambiente(), QStringLiteral("Titolo"), QStringLiteral("C:\\EXPORT\\"),
                                                   QString::fromLatin1(tipo), QStringLiteral("2013"), false, fine);
    // A failed ASSERT leaves this helper alone: the test is marked as failed, but its body goes on
    // after the call.
    ASSERT_EQ(fine, 0);
    returns::m770::Archivio_Log a(host(), QStringLiteral("Titolo"), log(tipo), QString::fromLatin1(tipo),
                                  QStringLiteral("12"));
    for (const auto& [id, t] : persone) {
      // A separate copy is handed over, so the caller's list stays as it was whatever the call
      // does to its argument.
      QString x = t;
      ASSERT_TRUE(a.Scrive_Record_Temporanei(id, x));
    }
  }
  // The second employee has 2 text fields, 3 amounts and `altriDelSecondo` more: by default 80,
  // over the 75 that fit in one record, so two records are needed. With 70 the declaration fills
  // one record exactly. Over the three employees DB001005 adds up to 10000,50 and the deductions
  // DB001201 and DB001203 to 1300,00, which makes total 1 equal to 8700,50.
  void dipendenti(int altriDelSecondo = 75) {
    scriviLog("G", {{QStringLiteral("101"), dipendente(QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("ROSSI"),
                                                       {QStringLiteral("DB001001=25000,00"), QStringLiteral("DB001005=5000,50"),
                                                        QStringLiteral("DB001201=1200,00"), QStringLiteral("DB001014=300,25")})},
                    {QStringLiteral("102"), dipendente(QStringLiteral("BNCNNA75C41F205B"), QStringLiteral("BIANCHI"),
                                                       {QStringLiteral("DB001005=4000,00"), QStringLiteral("DB001203=100,00"),
                                                        QStringLiteral("DB001137=12,34")},
                                                       altriDelSecondo)},
                    {QStringLiteral("103"), dipendente(QStringLiteral("DNTMRA62T10L219V"), QStringLiteral("DONATI"),
                                                       {QStringLiteral("DB001005=1000,00"), QStringLiteral("DB001354=7,00")})}});
  }
  // The two AU001027 amounts add up to 7000,00, which belongs to total 31.
  void autonomi() {
    scriviLog("H", {{QStringLiteral("201"), autonomo(QStringLiteral("VRDGPP70B15H501F"),
                                                     {QStringLiteral("AU001027=6000,00")})},
                    {QStringLiteral("202"), autonomo(QStringLiteral("NRIPLA81D55F839M"),
                                                     {QStringLiteral("AU001027=1000,00")})}});
  }
  // Lookups and data are taken afresh at each call, so a test can change `scuola` and generate
  // again.
  returns::m770::Esito_File_Definitivo genera() {
    returns::m770::Contesto_File_Definitivo c;
    c.Titolo = QStringLiteral("Gestione Mod. 770 Semplificato Anno 2013");
    c.Path_Files = QStringLiteral("C:\\EXPORT\\");
    c.Anno_Sel = QStringLiteral("2013");
    c.Letture = scuola.letture();
    c.Dati = dati();
    return returns::m770::Genera_File_Definitivo(ambiente(), c);
  }
  // The records of the final file.
  QStringList records() {
    // Latin-1 gives one character per byte, so positions in the strings are positions in the file.
    // A last piece shorter than 1900 is kept, which lets a wrong file length show up; a missing
    // file gives a single record holding the marker of leggi.
    const QByteArray b = leggi(finale());
    QStringList r;
    for (qsizetype i = 0; i < b.size(); i += 1900) r << QString::fromLatin1(b.mid(i, 1900));
    return r;
  }
  // The first character of each record in file order, so a test can compare the whole sequence of
  // record types as one string.
  QString tipi() {
    QString t;
    for (const QString& r : records()) t += r.left(1);
    return t;
  }

  Scuola scuola;
};

// The checker of the tests, written apart from the writer: empty when the file passes, else its
// faults.
inline QString controlla(const QString& file) {
  // The script lies beside the data folder, not in it, hence the step up. The macro must be a
  // string literal, since it is joined to the rest at compile time.
  return support::controllaConScript(QStringLiteral(BRONDAL_TEST_DATA "/../returns/m770_file/controlla_770.py"),
                                     file);
}

// Against tests/data/returns/m770/<nome>; with BRONDAL_AGGIORNA_ORO set the file is written instead.
inline void confrontaOro(const QString& nome, const QByteArray& byte) {
  support::confrontaOro(QStringLiteral(BRONDAL_TEST_DATA "/returns/m770"), nome, byte);
}

}  // namespace prova770
