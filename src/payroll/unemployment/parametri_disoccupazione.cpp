/*
 * Converts the yearly parameters between the fixed-width texts of the settings file and separate
 * fields, in both directions. One reading path fills Parametri_Disoccupazione for the
 * declarations; the other fills Valori_Dialogo and proposes built-in codes where none are stored.
 * The writing path joins the boxes back into the same layouts, so a field width or key order
 * changed on one side must change on the other too. No state is held here between calls: it lives
 * in the settings file and in the structures passed in and out.
 */
#include "payroll/unemployment/parametri_disoccupazione.h"

#include "platform/ini/ini.h"
#include "returns/parametri_anno.h"
#include "shell/numeri.h"

#include <QList>
#include <utility>

namespace payroll::unemployment {

namespace {

// Gives exactly `larghezza` characters: a short text is filled on the right, a long one is cut. A
// field of any other width would move all the fields after it.
QString riempiCampoParametro(const QString& testo, int larghezza, QChar riempimento = QLatin1Char(' ')) {
  return testo.leftJustified(larghezza, riempimento, true);
}

// Field i starts at `primo` + i * `larghezza`: with a width of 10, field 2 takes characters 20 to
// 29. A field past the end of the text comes out empty.
template <std::size_t N>
void tagliaCampiParametro(const QString& valore, int larghezza, std::array<QString, N>& campi, int primo = 0) {
  for (std::size_t i = 0; i < N; ++i) campi[i] = valore.mid(primo + static_cast<int>(i) * larghezza, larghezza).trimmed();
}

}  // namespace

QString Sezione_Anno(const QString& anno) { return QLatin1String(Prefisso_Sezione) + anno; }

QString Chiave_Nota(int i) { return QStringLiteral("Nota_Disocc_") + QString::number(i); }

void Passa_Par_A_Variabili(Parametri_Disoccupazione& p) {
  for (auto& c : p.Codici_Assenze) c.clear();
  for (auto& c : p.Dati_Sede_Inps) c.clear();
  for (auto& c : p.Periodi_Sospensione) c.clear();
  for (auto& c : p.Codici_Voci) c.clear();
  auto& v = p.Valori;
  if (!v[0].trimmed().isEmpty()) {
    v[0] = riempiCampoParametro(v[0], 270);
    tagliaCampiParametro(v[0], 10, p.Codici_Assenze);
  }
  if (!v[1].trimmed().isEmpty()) {
    v[1] = riempiCampoParametro(v[1], 80);
    tagliaCampiParametro(v[1], 20, p.Dati_Sede_Inps);
  }
  if (!v[2].trimmed().isEmpty()) {
    v[2] = riempiCampoParametro(v[2], 90);
    tagliaCampiParametro(v[2], 10, p.Periodi_Sospensione);
  }
  if (!v[3].trimmed().isEmpty()) {
    // Zeros fill this value, not blanks: "00350036" gives "0035", "0036" and nine fields of
    // "0000".
    v[3] = riempiCampoParametro(v[3], 44, QLatin1Char('0'));
    tagliaCampiParametro(v[3], 4, p.Codici_Voci);
  }
  if (!v[4].trimmed().isEmpty()) {
    v[4] = riempiCampoParametro(v[4], 56, QLatin1Char('0'));
    // Codice_Ist takes the first four characters and the 13 structures start at 4, hence 4 + 13 *
    // 4 = 56.
    p.Codice_Ist = v[4].left(4).trimmed();
    tagliaCampiParametro(v[4], 4, p.Strutture_Escluse, 4);
  }
}

bool Leggi_Parametri_Anno(const QString& fileIni, const QString& anno, Parametri_Disoccupazione& p) {
  QStringList chiavi;
  // The texts are picked by position: the five fixed-layout keys go first, so note i is found at 5
  // + i.
  for (const char* c : Chiavi_Parametri) chiavi << QLatin1String(c);
  for (int i = 0; i < 9; ++i) chiavi << Chiave_Nota(i);
  const QStringList letti = platform::ini::readStrings(fileIni, Sezione_Anno(anno), chiavi);
  // Tested before anything is stored, so a false result leaves `p` as the caller passed it.
  if (letti.value(0).trimmed().isEmpty()) return false;
  for (int i = 0; i < 5; ++i) p.Valori[i] = letti.value(i);
  for (int i = 0; i < 9; ++i) p.Note_Disocc[i] = letti.value(5 + i);
  p.Mef = Leggi_Dati_Mef(fileIni);
  Passa_Par_A_Variabili(p);
  return true;
}

Dati_Mef Leggi_Dati_Mef(const QString& fileIni) {
  QStringList chiavi;
  for (const char* c : Nomi_Chiavi_Mef) chiavi << QLatin1String(c);
  const QStringList letti = platform::ini::readStrings(fileIni, QLatin1String(Sezione_Mef), chiavi);
  return Dati_Mef{letti.value(0), letti.value(1), letti.value(2), letti.value(3)};
}

QString Codice_Quattro(const QString& testo) { return (QStringLiteral("0000") + testo.trimmed()).right(4); }

QString Anno_Da_Mostrare(const QString& anno, const QString& codiciLetti) {
  if (!codiciLetti.trimmed().isEmpty()) return anno;
  bool ok = false;
  const int n = anno.toInt(&ok);
  // A year that is not a number has no year before: its own section is read.
  return ok ? QString::number(n - 1) : anno;
}

Valori_Dialogo Valori_Da_Testi(const std::array<QString, 5>& valori, const std::array<QString, 9>& note) {
  Valori_Dialogo v;
  // Absence codes: when no row has its first code, the built-in codes go over their fields.
  QString assenze = riempiCampoParametro(valori[0], 270);
  // The codes lie in nine rows of three, 30 characters a row, and the first of each row decides.
  // When all nine are blank, a code in another column is overwritten where a proposal exists and
  // kept where the proposal is empty.
  bool primoCodice = false;
  for (int riga = 0; riga < 9; ++riga)
    if (!assenze.mid(riga * 30, 10).trimmed().isEmpty()) primoCodice = true;
  if (!primoCodice)
    for (int i = 0; i < 27; ++i)
      if (*Codici_Assenze_Proposti[i])
        assenze.replace(i * 10, 10, riempiCampoParametro(QLatin1String(Codici_Assenze_Proposti[i]), 10));
  tagliaCampiParametro(assenze, 10, v.Tot_Ass);
  if (!valori[1].isEmpty()) tagliaCampiParametro(riempiCampoParametro(valori[1], 80), 20, v.Dati_INPS);
  if (!valori[2].isEmpty()) {
    const QString periodi = riempiCampoParametro(valori[2], 90);
    // Each period is a start and an end of five characters: "01/0915/10" gives "01/09" and
    // "15/10".
    for (int n = 0; n < 9; ++n) {
      v.So_Dt_I[n] = periodi.mid(10 * n, 5).trimmed();
      v.So_Dt_F[n] = periodi.mid(10 * n + 5, 5).trimmed();
    }
  }
  // Pay items: a shorter value fills only the first boxes; past the last box nothing is kept.
  bool unaVoce = false;
  // One item above zero keeps all eleven as read; otherwise the built-in items replace the whole
  // set.
  for (int i = 0; i < 11; ++i) {
    v.Cod_Comp[i] = valori[3].mid(4 * i, 4);
    if (shell::Valore_Iniziale(v.Cod_Comp[i]) > 0) unaVoce = true;
  }
  if (!unaVoce)
    for (int i = 0; i < 11; ++i) v.Cod_Comp[i] = QLatin1String(Codici_Voci_Proposti[i]);
  v.Cod_Ist = valori[4].left(4);
  for (int i = 0; i < 13; ++i) v.Cod_Str[i] = valori[4].mid(4 + 4 * i, 4);
  if (v.Cod_Ist.isEmpty()) v.Cod_Ist = QStringLiteral("0001");
  v.Note_Disocc = note;
  return v;
}

Valori_Dialogo Leggi_Valori_Dialogo(const QString& fileIni, const QString& anno, const QString& codiciLetti) {
  QStringList chiavi;
  for (const char* c : Chiavi_Parametri) chiavi << QLatin1String(c);
  for (int i = 0; i < 9; ++i) chiavi << Chiave_Nota(i);
  const QStringList letti =
      platform::ini::readStrings(fileIni, Sezione_Anno(Anno_Da_Mostrare(anno, codiciLetti)), chiavi);
  std::array<QString, 5> valori;
  std::array<QString, 9> note;
  for (int i = 0; i < 5; ++i) valori[i] = letti.value(i);
  for (int i = 0; i < 9; ++i) note[i] = letti.value(5 + i);
  Valori_Dialogo v = Valori_Da_Testi(valori, note);
  v.Mef = Leggi_Dati_Mef(fileIni);
  return v;
}

std::array<QString, 5> Testi_Da_Valori(const Valori_Dialogo& v) {
  std::array<QString, 5> t;
  for (const QString& c : v.Tot_Ass) t[0] += riempiCampoParametro(c, 10);
  for (const QString& c : v.Dati_INPS) t[1] += riempiCampoParametro(c, 20);
  for (int n = 0; n < 9; ++n) t[2] += riempiCampoParametro(v.So_Dt_I[n], 5) + riempiCampoParametro(v.So_Dt_F[n], 5);
  for (const QString& c : v.Cod_Comp) t[3] += Codice_Quattro(c);
  t[4] = v.Cod_Ist;
  for (const QString& c : v.Cod_Str) t[4] += Codice_Quattro(c);
  return t;
}

QString Data_Sospensione(const QString& testo, const QString& inizio) {
  // Empty but not null, so a caller can tell an empty box from a refused date.
  if (testo.isEmpty()) return QString(QLatin1String(""));
  // The five zeros in front guarantee five characters, so at(2) below stays inside the text.
  const QString data = (QStringLiteral("00000") + testo).right(5);
  const auto giornoMese = [](const QString& d, int& g, int& m) {
    g = static_cast<int>(shell::Valore_Iniziale(d.left(2)));
    m = static_cast<int>(shell::Valore_Iniziale(d.mid(3, 2)));
  };
  int g = 0, m = 0;
  giornoMese(data, g, m);
  if (data.at(2) != QLatin1Char('/') || g < 1 || g > 31 || m < 1 || m > 12) return {};
  if (!inizio.isEmpty()) {
    const QString d0 = (QStringLiteral("00000") + inizio).right(5);
    // Month before day makes text order follow date order: 15/10 after 20/09 compares "1015" with
    // "0920" and passes, as does an equal date. A period cannot cross the year end: 10/01 after
    // 20/12 compares "0110" with "1220" and is refused.
    if (data.mid(3, 2) + data.left(2) < d0.mid(3, 2) + d0.left(2)) return {};
  }
  return data;
}

QList<std::pair<QString, QString>> Chiavi_Anno(const Valori_Dialogo& v) {
  const std::array<QString, 5> testi = Testi_Da_Valori(v);
  QList<std::pair<QString, QString>> chiavi;
  for (int i = 0; i < 5; ++i) chiavi << std::pair{QString::fromLatin1(Chiavi_Parametri[i]), returns::Valore_Fisso(testi[i])};
  for (int i = 0; i < 9; ++i) chiavi << std::pair{Chiave_Nota(i), v.Note_Disocc[i]};
  return chiavi;
}

QList<std::pair<QString, QString>> Chiavi_Mef(const Dati_Mef& m) {
  // Same order as Nomi_Chiavi_Mef, since key and value are paired by index.
  const std::array<const QString*, 4> valori{&m.Posizione_Inps_Mef, &m.Cod_Fis_Mef, &m.Sede_Inps_Mef,
                                             &m.Ufficio_Pagatore_Mef};
  QList<std::pair<QString, QString>> chiavi;
  for (int i = 0; i < 4; ++i)
    chiavi << std::pair{QString::fromLatin1(Nomi_Chiavi_Mef[i]), returns::Valore_Fisso(valori[i]->toUpper())};
  return chiavi;
}

std::array<QString, 5> Scrivi_Valori_Dialogo(const QString& fileIni, const QString& anno, const Valori_Dialogo& v) {
  // If the ministry write below throws, the year's keys have already been written.
  platform::ini::writeStrings(fileIni, Sezione_Anno(anno), Chiavi_Anno(v));
  platform::ini::writeStrings(fileIni, QLatin1String(Sezione_Mef), Chiavi_Mef(v.Mef));
  return Testi_Da_Valori(v);
}

}  // namespace payroll::unemployment
