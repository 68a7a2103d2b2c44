/*
 * Turns one year's return parameters into the texts of two settings sections and back. The Testo_
 * functions join fields into slots, and the reading side cuts the same texts at fixed offsets, so
 * a width changed on one side must change on the other. Leggi_Parametri_Anno pads what it reads
 * before cutting and puts defaults where a text is blank. Scrive_Parametri_Anno joins the fields,
 * quotes the results through Valore_Fisso and writes both sections in one call. No state is held
 * between calls: the shared settings file is the only link between writing and reading.
 */
#include "returns/parametri_anno.h"

#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/numeri.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace returns {

namespace {

// The ministry of education's fiscal code, proposed until the installation sets its own.
const QString kCfDicastero = QStringLiteral("80185250588");

// The last argument of leftJustified makes it cut as well as pad, so the result is exactly
// `larghezza` characters: "0001" at 10 gains six blanks, and twelve characters at 10 lose the last
// two. The offsets used in cutting rely on this.
QString riempiParametro(const QString& testo, int larghezza, QChar con = QLatin1Char(' ')) {
  return testo.leftJustified(larghezza, con, true);
}

bool numeroZero(const QString& testo) {
  return shell::Valore_Iniziale(testo.trimmed()) == 0;
}

}  // namespace

QString Sezione_Dm10(int anno) {
  return QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA ") +
         QString::number(anno).rightJustified(4, QLatin1Char('0'));
}

QString Sezione_770(int anno) {
  return QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 ") +
         QString::number(anno).rightJustified(4, QLatin1Char('0'));
}

QString Chiave_Aliquote_Cococo(int anno) {
  return QStringLiteral("Aliquote_Cococo") + QString::number(anno);
}

// A row holds 32 digits and the year adds four: for 2018 the first rate is "2400", the third
// "3372", and the text ends in "2018". The result therefore passes the length and year test of
// Aliquote_Anno when the year is in the table.
QString Aliquote_Predefinite(int anno) {
  struct Riga {
    int anno;
    const char* testo;
  };
  static constexpr Riga righe[] = {
      {2005, "10001500175018001850190000000000"}, {2006, "10001500182019201770187018201920"},
      {2007, "16001600235023502350235023502350"}, {2008, "17001700247224722472247224722472"},
      {2009, "17001700257225722572257225722572"}, {2010, "17001700267226722672267226722672"},
      {2011, "17001700267226722672267226722672"}, {2012, "18001800277227722772277227722772"},
      {2013, "20002000277227722772277227722772"}, {2014, "22002200287228722872287228722872"},
      {2015, "23502350307230723072307230723072"}, {2016, "24002400317231723172317231723172"},
      {2017, "24002400327232723272327232723323"}, {2018, "24002400337233723372337233723372"},
  };
  for (const Riga& r : righe)
    if (r.anno == anno) return QString::fromLatin1(r.testo) + QString::number(r.anno);
  // Reached when no row matches. The year stays "2018" here, so the ninth piece cut from the text
  // tells which row was really used, not which year was asked for.
  return QString::fromLatin1(righe[std::size(righe) - 1].testo) + QStringLiteral("2018");
}

QString Aliquote_Anno(const QString& memorizzato, int anno) {
  if (!memorizzato.isEmpty() && memorizzato.size() >= 36 && memorizzato.right(4) == QString::number(anno))
    return memorizzato;
  return Aliquote_Predefinite(anno);
}

QString Cf_Dicastero(platform::Ambiente& ambiente) {
  // The default passed is empty, so a missing key and an empty one end in the same fallback below.
  const QString cf = shell::Leggi_Ini(QStringLiteral("Cf_Dicastero"), QString(), QStringLiteral("AMBIENTE"),
                                      shell::File_Ini_Condiviso(ambiente));
  return cf.isEmpty() ? kCfDicastero : cf;
}

QString Valore_Fisso(const QString& testo) {
  // The quotes go on only when an outer blank needs them: "0001" followed by six blanks is quoted,
  // "000000240025" is written bare. The empty test comes first because front() and back() need at
  // least one character.
  if (testo.isEmpty() || (testo.front() != QLatin1Char(' ') && testo.back() != QLatin1Char(' ')))
    return testo;
  return QLatin1Char('"') + testo + QLatin1Char('"');
}

QString Testo_Parametri(const std::array<QString, 4>& codici) {
  QString testo;
  for (const QString& c : codici) testo += riempiParametro(c, 10);
  return testo;
}

QString Testo_Posizione(const Posizione_Inps& posizione) {
  QString testo;
  // The six widths add up to 43, the length to which Posizione_Da_Testo pads before it cuts.
  for (std::size_t i = 0; i < posizione.size(); ++i)
    testo += riempiParametro(posizione[i].toUpper(), Larghezze_Posizione[i]);
  return testo;
}

QString Testo_Codici_770(const std::array<QString, 15>& codici, bool siInps) {
  QString testo;
  // Fifteen slots of 11 make 165 characters, and the INPS flag is the 166th. Leggi_Parametri_Anno
  // finds the flag as the last character, so nothing may follow it.
  for (const QString& c : codici) testo += riempiParametro(c, 11);
  return testo + (siInps ? QLatin1Char('1') : QLatin1Char('0'));
}

QString Testo_Codici_4(const QString* codici, int quanti) {
  QString testo;
  // A slot that is not zero is joined at its own length, without padding. The slots must already
  // be four characters long, or every later one shifts when the text is cut by fours.
  for (int i = 0; i < quanti; ++i) testo += numeroZero(codici[i]) ? QStringLiteral("0000") : codici[i];
  return testo;
}

Posizione_Inps Posizione_Da_Testo(const QString& testo) {
  Posizione_Inps p;
  if (testo.trimmed().isEmpty()) return p;
  // Trailing blanks may be gone from the stored text, so it is brought back to full width before
  // cutting. The pieces then start at 0, 10, 14, 19, 35 and 39.
  const QString pieno = riempiParametro(testo, 43);
  int inizio = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    p[i] = pieno.mid(inizio, Larghezze_Posizione[i]);
    inizio += Larghezze_Posizione[i];
  }
  return p;
}

QString Leggi_Parametri_Generali(platform::Ambiente& ambiente, int anno) {
  return shell::Leggi_Ini(Chiave_Parametri, QString(), Sezione_Dm10(anno),
                          shell::File_Ini_Condiviso(ambiente));
}

Parametri_Anno Leggi_Parametri_Anno(platform::Ambiente& ambiente, int anno, int annoAliquote) {
  const QString file = shell::File_Ini_Condiviso(ambiente);
  // The values come back by position: the indexes 0 to 11 used below follow the order of this key
  // list, so a key inserted in the middle moves all those after it. The rates key carries
  // `annoAliquote` while the section is that of `anno`.
  const QStringList v = platform::ini::readStrings(
      file, Sezione_Dm10(anno),
      {Chiave_Parametri, Chiave_Comp_Ordin, Chiave_Comp_Acces, Chiave_Path_Files, Chiave_Codice_Ateco,
       Chiave_Ord_x_Stru, Chiave_No_Ril_Con, Chiave_Si_Ret_Eff, Chiave_Tipo_Contribuzione,
       Chiave_Aliquote_Cococo(annoAliquote), Chiave_Strutture_Su_V1, Chiave_Ritenute_Espero});
  const QStringList v770 =
      platform::ini::readStrings(file, Sezione_770(anno), {Chiave_Codici_770, Chiave_Data_Carica});
  // For single values, whose outer blanks mean nothing. The fixed-width ones go through `fisso`,
  // since trimming a leading blank would move every slot to the left.
  const auto valore = [&v](int i) { return v.value(i).trimmed(); };
  // A fixed-width value keeps the blanks its quotes protected.
  const auto fisso = [&v](int i) { return v.value(i); };

  Parametri_Anno p;
  const QString generali = riempiParametro(fisso(0), 40);
  if (!generali.trimmed().isEmpty()) {
    for (int i = 0; i < 4; ++i) p.Par_Gen[std::size_t(i)] = generali.mid(i * 10, 10).trimmed();
  } else {
    // The defaults replace the four codes only as a block, when the whole text is blank. If even
    // one code is stored, the others stay empty.
    p.Par_Gen = {QStringLiteral("0001"), QString(), QStringLiteral("0002"), QString()};
  }
  p.Par_Cor = Posizione_Da_Testo(fisso(1));
  p.Par_Cac = Posizione_Da_Testo(fisso(2));
  // A lone backslash counts as no folder and gives the default path too.
  p.Path_Files = valore(3).isEmpty() || valore(3) == QLatin1String("\\") ? Path_Files_Predefinito : valore(3);
  p.Cod_Ateco = valore(4);
  p.Ordina_x_Struttura = shell::Valore_Iniziale(valore(5)) != 0;
  p.Non_Rileva_Enti_Versanti = shell::Valore_Iniziale(valore(6)) != 0;
  // A missing value is read as "1", so this flag is on until a zero is stored.
  p.Si_Retr_Eff = shell::Valore_Iniziale(valore(7).isEmpty() ? QStringLiteral("1") : valore(7)) != 0;
  p.Tp_Contr = valore(8);
  const QString aliquote = Aliquote_Anno(valore(9), annoAliquote);
  // The first eight pieces are the rates; the ninth, from offset 32, is the year.
  for (int i = 0; i < 9; ++i) p.Al_Cococo[std::size_t(i)] = aliquote.mid(i * 4, 4);
  // Filled with zeros, not blanks, so slots beyond the end of a short or missing text read "0000".
  const QString strutture = riempiParametro(fisso(10), 160, QLatin1Char('0'));
  for (int i = 0; i < 40; ++i) p.str_V1[std::size_t(i)] = strutture.mid(i * 4, 4);
  const QString espero = valore(11).isEmpty() ? Ritenute_Espero_Predefinite : valore(11);
  for (int i = 0; i < 3; ++i) p.Rit_Espero[std::size_t(i)] = espero.mid(i * 4, 4);

  const QString dataCarica = v770.value(1).trimmed();
  // "/  /" is what trimming leaves of a date mask with no digits typed, so it counts as no date.
  if (!dataCarica.isEmpty() && dataCarica != QLatin1String("/  /")) p.Data_Carica = dataCarica;
  const QString codici = riempiParametro(v770.value(0), 166);
  if (!codici.trimmed().isEmpty()) {
    for (int i = 0; i < 15; ++i) p.Altre_770[std::size_t(i)] = codici.mid(i * 11, 11).trimmed();
    p.Si_Inps = shell::Valore_Iniziale(codici.right(1)) != 0;
  } else {
    // The five codes listed fill slots 0 to 4. Slots 5 to 12 then take "0000", slot 13 the
    // ministry's code and slot 14 eleven zeros; Si_Inps keeps its initial false.
    p.Altre_770 = {QStringLiteral("0001"), QStringLiteral("0005"), QStringLiteral("0009"),
                   QStringLiteral("0010"), QStringLiteral("0011")};
    for (int i = 5; i < 13; ++i) p.Altre_770[std::size_t(i)] = QStringLiteral("0000");
    p.Altre_770[13] = Cf_Dicastero(ambiente);
    p.Altre_770[14] = QStringLiteral("00000000000");
  }
  return p;
}

Parametri_Form Scrive_Parametri_Anno(platform::Ambiente& ambiente, int anno, const Parametri_Anno& p) {
  const QString file = shell::File_Ini_Condiviso(ambiente);
  const auto bandiera = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
  QString aliquote;
  // The nine pieces must give 36 characters ending in `anno`, whose key they are stored under.
  // Otherwise Aliquote_Anno passes over the stored text at the next reading and takes the built-in
  // row.
  for (const QString& a : p.Al_Cococo) aliquote += a;
  // These texts are kept without quotes because they are also the result: the quotes are added
  // only to the copies that go into the file.
  Parametri_Form form{Testo_Parametri(p.Par_Gen), Testo_Posizione(p.Par_Cor), Testo_Posizione(p.Par_Cac),
                      p.Path_Files, Testo_Codici_770(p.Altre_770, p.Si_Inps)};
  const QString dm10 = Sezione_Dm10(anno);
  const QString s770 = Sezione_770(anno);
  platform::ini::writeEntries(
      file, {{dm10, Chiave_Parametri, Valore_Fisso(form[0])},
             {dm10, Chiave_Comp_Ordin, Valore_Fisso(form[1])},
             {dm10, Chiave_Codice_Ateco, p.Cod_Ateco},
             {dm10, Chiave_Comp_Acces, Valore_Fisso(form[2])},
             {dm10, Chiave_Path_Files, form[3]},
             {dm10, Chiave_Ord_x_Stru, bandiera(p.Ordina_x_Struttura)},
             {dm10, Chiave_No_Ril_Con, bandiera(p.Non_Rileva_Enti_Versanti)},
             {dm10, Chiave_Si_Ret_Eff, bandiera(p.Si_Retr_Eff)},
             {dm10, Chiave_Tipo_Contribuzione, p.Tp_Contr},
             {dm10, Chiave_Aliquote_Cococo(anno), Valore_Fisso(aliquote)},
             {dm10, Chiave_Strutture_Su_V1, Valore_Fisso(Testo_Codici_4(p.str_V1.data(), 40))},
             {dm10, Chiave_Ritenute_Espero, Valore_Fisso(Testo_Codici_4(p.Rit_Espero.data(), 3))},
             {s770, Chiave_Codici_770, Valore_Fisso(form[4])},
             {s770, Chiave_Data_Carica, p.Data_Carica}});
  return form;
}

}  // namespace returns
