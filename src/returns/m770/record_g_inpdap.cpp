/*
 * Copies up to three INPDAP sections of the employee's CUD into the record line, following a table
 * that pairs each output field with the CUD field it comes from. For each section it asks whether
 * to treat it, then moves s.Cud.Cod_Key2 to the section's row; the reading helpers depend on that
 * key, so it must be set before any of them is called. With Segnala_Err on, values are corrected
 * between reading and writing, and the messages wait until the last section is done.
 */
#include "returns/m770/record_g_inpdap.h"

#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "returns/m770/campi_record_g.h"
#include "returns/m770/cud_dipendente.h"
#include "returns/m770/scansione_770.h"
#include "returns/m770/stampa_770.h"

#include <array>

namespace returns::m770 {

namespace {

const QString kNome = QStringLiteral("Prepara_Record_G_Parte_C_Inpdap");

// numero is the field number in the record and cud the one it is read from, so output field 27
// comes from CUD field 174.
struct Campo_Inpdap {
  int numero;
  QChar meta;  // '0' a whole field, 'A' or 'B' a half of field 19
  int cud;
  const char* tipo;
};

// The order matters. Half A of field 19 comes before half B because the checks made at A serve
// both, and field 20 comes before 29 and 30 because the zero test they share is made there. Both
// halves of 19 read the same CUD field, 166.
constexpr std::array<Campo_Inpdap, 19> kCampiInpdap{{
    {15, u'0', 162, "CN"}, {16, u'0', 163, "AN"}, {17, u'0', 164, "AN"}, {18, u'0', 165, "NP"},
    {19, u'A', 166, "NP"}, {19, u'B', 166, "NP"}, {20, u'0', 167, "NP"}, {21, u'0', 168, "NP"},
    {22, u'0', 169, "N4"}, {23, u'0', 170, "VN"}, {24, u'0', 171, "VN"}, {25, u'0', 172, "VN"},
    {26, u'0', 173, "VN"}, {27, u'0', 174, "VN"}, {28, u'0', 175, "VN"}, {29, u'0', 176, "VN"},
    {30, u'0', 177, "VN"}, {31, u'0', 178, "VN"}, {32, u'0', 179, "VN"},
}};

QString quattroCifreInpdap(int n) {
  return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

const QString kGruppoInpdap = QStringLiteral("0002");
const QString kSubInpdap = QStringLiteral("0001");

// An amount of the CUD as stored ("1.234,50"); an empty text is 0, a text that is no number an
// error.
double importo(const QString& testo) {
  // Blank text is settled before the parser sees it, so that a missing amount is not taken for a
  // wrong one.
  if (testo.trimmed().isEmpty()) return 0;
  const std::optional<double> numero = platform::text::parseNumber(testo);
  if (!numero) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return *numero;
}

// Reads from the row that s.Cud.Cod_Key2 points to at the moment of the call. The nonTrovato
// result is not passed on: callers judge a field by its text alone.
QString leggiInpdap(platform::Ambiente& ambiente, Scansione_770& s, const QString& tipo, int cud) {
  int nonTrovato = 0;
  QString valore;
  Leggi_Campo_Cud_Dipendente(ambiente, s.Cud, tipo, nonTrovato, s.Cud.Cod_Key2, s.Cud.Cod_Modulo,
                             kGruppoInpdap, quattroCifreInpdap(cud), kSubInpdap, valore);
  return valore;
}

// A field the CUD lacks counts as zero.
bool zero(platform::Ambiente& ambiente, Scansione_770& s, int cud) {
  return importo(leggiInpdap(ambiente, s, QStringLiteral("VN"), cud)) == 0;
}

}  // namespace

void Prepara_Record_G_Parte_C_Inpdap(platform::Ambiente& ambiente, Scansione_770& s,
                                     const QString& Codice_Inpdap, QString& Riga) {
  QStringList messaggi;
  int scritte = 0;
  for (int sezione = 1; sezione <= 3; ++sezione) {
    // Fresh for each section, so that a zero amount in one does not drop fields of another.
    bool zero27 = false;
    bool zero28 = false;
    bool zero30 = false;
    int salta = 0;
    Verifica_Se_Da_Trattare(ambiente, s.Cud, 4, sezione, sezione, salta);
    if (salta != 0) continue;
    s.Cud.Cod_Key2 = QStringLiteral("000") + QString::number(sezione);
    // Counts the sections treated, not the section number: if section 1 is skipped, section 2 is
    // read from row "0002" but written under "DC001".
    ++scritte;
    const QString prefisso = QStringLiteral("DC00") + QString::number(scritte);
    auto segnala = [&](const QString& testo) {
      messaggi << Riga_Controllo(QStringLiteral("Sez. ") + QString::number(sezione) + testo);
    };
    for (const Campo_Inpdap& c : kCampiInpdap) {
      const QString tipo = QString::fromLatin1(c.tipo);
      QString valore;
      // An error, such as an amount that is no number, is reported with the field number and the
      // loop passes to the next field. Pieces already appended stay in the line.
      try {
        // Fields 27 and 28 come later in the table, so their CUD amounts are read ahead here, once
        // for both halves.
        if (s.Segnala_Err && c.numero == 19 && c.meta == u'A') {
          zero27 = zero(ambiente, s, 174);
          zero28 = zero(ambiente, s, 175);
        }
        // Read ahead for the same reason: field 20 depends on field 30, which the loop has not
        // reached yet.
        if (s.Segnala_Err && c.numero == 20) zero30 = zero(ambiente, s, 177);
        valore = leggiInpdap(ambiente, s, tipo, c.cud);
        if (s.Segnala_Err) {
          const QString meta = QString(c.meta);
          // "0" and blank both count as missing. The institute's code goes in without a message;
          // "00000" is the fallback when there is no such code, and that one is reported.
          if (c.numero == 16 && (valore.trimmed() == QLatin1String("0") || valore.trimmed().isEmpty())) {
            if (!Codice_Inpdap.isEmpty()) {
              valore = Codice_Inpdap;
            } else {
              valore = QStringLiteral("00000");
              segnala(QStringLiteral(". Campo 16(Cod.Ident.INPDAP) è stato impostato a <00000>"));
            }
          } else if (c.numero == 19) {
            const bool a = c.meta == u'A';
            // A blank half is filled when both amounts are different from zero, and a filled half
            // is dropped when either is zero. A blank half with a zero amount stays blank, without
            // a message.
            if (valore.trimmed().isEmpty() && !zero27 && !zero28) {
              valore = a ? QStringLiteral("7") : QStringLiteral("1");
              segnala(QStringLiteral(". Il campo 19") + meta +
                      (a ? QStringLiteral(" (Cassa Prev.le) è stato impostato a <7>.")
                         : QStringLiteral(" (Inquadr./SottoComparto) è stato impostato a <1>.")));
            } else if (!valore.trimmed().isEmpty() && (zero27 || zero28)) {
              valore.clear();
              segnala(
                  QStringLiteral(". Il campo 19") + meta +
                  (a ? QStringLiteral(" (Cassa Prev.le) rimosso per imponibile su 27 uguale a Zero.")
                     : QStringLiteral(" (Inquadr./Comparto) rimosso per imponibile su 27 uguale a Zero.")));
            }
          } else if (zero30 && c.numero == 20) {
            // When field 30 is zero, fields 20, 29 and 30 are emptied together, each in its own
            // turn of the loop.
            valore.clear();
            segnala(QStringLiteral(". Campo 20(Cassa Credito) rimosso per contributo su 30 uguale a Zero."));
          } else if (zero30 && c.numero == 29) {
            valore.clear();
            segnala(
                QStringLiteral(". Campo 29(Imp.Cassa Cred.) rimosso per contributo su 30 uguale a Zero."));
          } else if (zero30 && c.numero == 30) {
            valore.clear();
            segnala(QStringLiteral(". Campo 30(Contr.Cassa Cred.) rimosso per valore uguale a Zero."));
          }
        }
        // Done with Segnala_Err off as well, and after the corrections: the defaults "7" and "1"
        // have one character, so the cut leaves them as they are.
        if (c.numero == 19) {
          // The two halves of a code such as "71": the fund and the sub-sector.
          const QString t = valore.trimmed();
          const std::optional<double> numero = platform::text::parseNumber(t);
          // A text that is no number, or is zero, is not split and goes on whole.
          if (numero && *numero != 0) valore = c.meta == u'A' ? t.left(1) : t.right(1);
        }
        // Keeps the last three characters: "0" + "0" + "15" is "0015" and gives "015", while "0" +
        // "A" + "19" gives "A19". The full code is then "DC001A19".
        const QString codice =
            prefisso + (QStringLiteral("0") + QString(c.meta) + QString::number(c.numero)).right(3);
        const bool ammontare = tipo == QLatin1String("VN");
        // A longer text continues under the same code; each continuation passes the same test.
        while (!valore.trimmed().isEmpty() && (!ammontare || importo(valore) != 0)) {
          QString resto;
          const QString formattato = Formatta_Campo_Non_Posizionale(ambiente, valore, tipo, resto);
          if (formattato.isEmpty()) break;
          Riga += codice + formattato;
          valore = resto;
        }
      } catch (const std::exception& e) {
        Mostra_Errore_Campo(ambiente, c.numero, kNome, e);
      }
    }
  }
  // Put back before the early return below, so that later reads find the main row whether or not
  // there is something to print.
  s.Cud.Cod_Key2 = QStringLiteral("0001");
  // Segnala_Err needs no test here, since messages are added only when it is on.
  if (messaggi.isEmpty() || !s.Operazioni.Stampa_Riga) return;
  s.Operazioni.Stampa_Riga(s.Br + Etichetta_Inpdap + Caratteri(Riga, 9, 24) + QLatin1Char(' ') +
                           Caratteri(Riga, 33, 48) + QLatin1Char(' ') + Caratteri(Riga, 57, 72));
  for (const QString& messaggio : messaggi) s.Operazioni.Stampa_Riga(s.Br + messaggio);
  s.Operazioni.Stampa_Riga(s.Riga_Chiusura);
}

}  // namespace returns::m770
