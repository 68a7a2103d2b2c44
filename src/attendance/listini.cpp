/*
 * Turns module, justification and site records into fixed-width text lines for printing. For each
 * listing a Tracciato_Listino holds the header texts, and a Righe_Listino function queries the
 * table, copies each record into a Riga_Memorizzata and passes it to the function that formats one
 * record. Column widths are written twice, in the header texts and in the formatting functions,
 * and must agree for the columns to line up. Database exceptions are not caught here.
 */
#include "attendance/listini.h"

#include "attendance/giustificativi.h"
#include "attendance/moduli_orari.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/sedi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"

namespace attendance {

namespace {

// Pads and also cuts, so a long value cannot push the later columns aside: with width 4, "AB"
// becomes "AB  " and "ABCDE" becomes "ABCD".
QString campoListino(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

// Null and invalid values become empty text, which campoListino then prints as blanks. A Double
// loses its decimals, so 7.0 prints as "7".
QString testoListino(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 0);
  return v.toString();
}

// Copies the current record so that the line functions work alike on a listing's record and on a
// row read singly. Names are put in lower case because the lookups use lower-case column names.
// The recordset must stand on a record, not at its end.
Riga_Memorizzata rigaCorrente(const platform::db::Recordset& rs) {
  Riga_Memorizzata r;
  r.trovata = true;
  for (int i = 0; i < rs.fieldCount(); ++i) r.colonne.insert(rs.fieldName(i).toLower(), rs.value(i));
  return r;
}

}  // namespace

// Built at the first call and shared afterwards, so the reference stays valid. Righe_Modulo also
// takes the first 57 characters of `vuota` (1 + 4 + 1 + 50 + 1), so changing the first two columns
// means changing that cut as well.
const Tracciato_Listino& Listino_Moduli() {
  static const Tracciato_Listino t{
      QStringLiteral("Brogliaccio Orari Settimanali al "),
      QStringLiteral("|----|--------------------------------------------------|------|------|----------|-----|-----||-----|-----|"),
      QStringLiteral("|Cod.|Descrizione Orario                                |Bl.En.|Bl.Us.|Giorno    |Entr.|Uscit||Entr.|Uscit|"),
      QStringLiteral("|    |                                                  |Entrat|Uscita|          |     |     ||     |     |"),
      QStringLiteral("Tab_Orari.txt")};
  return t;
}

// The widths between the separators, 4, 40, 5, 2, 4, 6 and 4, are those Riga_Giustificativo
// writes; with eight separators they make 73.
const Tracciato_Listino& Listino_Giustificativi() {
  static const Tracciato_Listino t{
      QStringLiteral("Brogliaccio Tipologie Registrazioni al "),
      QStringLiteral("|----|----------------------------------------|-----|--|----|------|----|"),
      QStringLiteral("|Cod.|Descrizione tipo registrazione          |Cod.R|Tp|Da R|Durata|Nota|"),
      QStringLiteral("|    |                                        |     |  |    |hh mm |    |"),
      QStringLiteral("Tab_Registrazioni.txt")};
  return t;
}

// After the columns of 3 and 30 come three pairs of 6 and 24, one for each pass of the loop in
// Riga_Sede.
const Tracciato_Listino& Listino_Sedi() {
  static const Tracciato_Listino t{
      QStringLiteral("Brogliaccio Sedi Rilevatori Presenza al "),
      QStringLiteral("|---|------------------------------|------|------------------------|------|------------------------|"
                     "------|------------------------|"),
      QStringLiteral("|Cod|Descrizione della sede        |1°Ref.|Cognome e Nome          |2°Ref.|Cognome e Nome          |"
                     "3°Ref.|Cognome e Nome          |"),
      QStringLiteral("|   |                              |      |                        |      |                        |"
                     "      |                        |"),
      QStringLiteral("Tab_Sedi_Rilevatori.txt")};
  return t;
}

QString Nome_Giorno(int giorno) {
  static const char* const nomi[] = {"Domenica", "Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato"};
  // Guards the array index: day 7 reads entry 6, "Sabato", while 0 or 8 gives an empty name.
  if (giorno < 1 || giorno > 7) return {};
  return QString::fromLatin1(nomi[giorno - 1]);
}

// The blank stands where a minus sign would be: 12 gives " 12", 0 gives " 0" and -3 gives "-3". In
// a column of width 4 this leaves room for three digits.
QString Numero_Listino(long numero) {
  return numero < 0 ? QString::number(numero) : QLatin1Char(' ') + QString::number(numero);
}

// The first day's line carries number, description and flags; the other six leave those columns
// blank. Each day costs one query, so a module takes seven.
QStringList Righe_Modulo(platform::Ambiente& ambiente, const QString& sede, const Riga_Memorizzata& testata, QChar br) {
  QStringList righe;
  const QString descrizione = testoListino(testata.valore(QStringLiteral("fs_orariom_desc")));
  const QVariant numero = testata.valore(QStringLiteral("fi_orariom_id"));
  const QString blocco = QStringLiteral("  Si  |");
  const QString libero = QStringLiteral("  No  |");
  for (int d = 1; d <= 7; ++d) {
    QString riga;
    if (d == 1) {
      // The 50-wide column shows the stored description whole, including the flags, day letters
      // and minutes that Descrizione_Codificata appends after the first 36 characters.
      riga = br + campoListino(numero.isNull() ? QString() : Numero_Listino(numero.toLongLong()), 4) + br +
             campoListino(descrizione, 50) + br;
      // Positions 36 and 37, counted from 0, hold the entry and exit block flags. mid gives an
      // empty string on a shorter description, which therefore prints "No".
      riga += descrizione.mid(36, 1) == QStringLiteral("1") ? blocco : libero;
      riga += descrizione.mid(37, 1) == QStringLiteral("1") ? blocco : libero;
    } else {
      // The 57 characters plus two blank flag columns of 7 make 71, the length of the first line's
      // prefix, so the times start in the same column on all seven lines.
      riga = Listino_Moduli().vuota.left(57) + QStringLiteral("      |      |");
    }
    std::array<QString, 4> orari;
    // Without a module number, or without a stored row for the day, the four texts stay empty and
    // their columns print blank.
    if (!numero.isNull()) orari = Orari_Del_Giorno(Leggi_Giorno_Modulo(ambiente, sede, numero.toInt(), d));
    riga += campoListino(Nome_Giorno(d), 10) + br;
    riga += campoListino(orari[0], 5) + br + campoListino(orari[1], 5) + br + br + campoListino(orari[2], 5) +
            br + campoListino(orari[3], 5) + br;
    righe << riga;
  }
  return righe;
}

QStringList Righe_Listino_Moduli(platform::Ambiente& ambiente, const QString& sede, QChar br) {
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT * FROM tb_peo_orariom WHERE fs_orariom_sc = ?"), {sede});
  // Righe_Modulo runs its own queries while this recordset is still open, so the connection has to
  // serve both. The << operator appends the seven lines one by one.
  for (; !rs.eof(); rs.moveNext()) righe << Righe_Modulo(ambiente, sede, rigaCorrente(rs), br);
  return righe;
}

QString Riga_Giustificativo(const Riga_Memorizzata& codice, QChar br) {
  const QVariant tastiera = codice.valore(QStringLiteral("fi_assb_int"));
  const QString nota = testoListino(codice.valore(QStringLiteral("fs_assb_tp_cum")));
  return br + campoListino(testoListino(codice.valore(QStringLiteral("fs_assb_id"))), 4) + br +
         campoListino(testoListino(codice.valore(QStringLiteral("fs_assb_desc"))), 40) + br +
         campoListino(
             codice.isNull(QStringLiteral("fi_assb_int")) ? QString() : Numero_Listino(tastiera.toLongLong()),
             5) +
         br + campoListino(testoListino(codice.valore(QStringLiteral("fs_assb_tp_riga"))), 2) + br +
         (testoListino(codice.valore(QStringLiteral("fs_assb_recupero"))).trimmed() == QStringLiteral("1")
              ? QStringLiteral("Si  ")
              : QStringLiteral("No  ")) +
         br + campoListino(Durata_Massima(codice.valore(QStringLiteral("ft_assb_max"))), 6) + br +
         nota.rightJustified(4, QLatin1Char(' ')).right(4) + br;
}

QStringList Righe_Listino_Giustificativi(platform::Ambiente& ambiente, QChar br) {
  QStringList righe;
  // Uses the same category and order constants as the editor's functions, so the listing shows the
  // codes that can be edited there.
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT * FROM tb_peo_assb WHERE fs_assb_doc_ata = ? AND fs_assb_os = ?"),
      {Ata_Giustificativi, Ord_S_Giustificativi});
  for (; !rs.eof(); rs.moveNext()) righe << Riga_Giustificativo(rigaCorrente(rs), br);
  return righe;
}

QString Riga_Sede(platform::Ambiente& ambiente, const Riga_Memorizzata& sede, QChar br) {
  QString riga = br + campoListino(testoListino(sede.valore(QStringLiteral("fs_sedi_id"))), 3) + br +
                 campoListino(testoListino(sede.valore(QStringLiteral("fs_sedi_desc"))), 30) + br;
  for (const char* colonna : {"fs_sedi_amm1", "fs_sedi_amm2", "fs_sedi_amm3"}) {
    const QString referente = testoListino(sede.valore(QString::fromLatin1(colonna)));
    QString nome;
    // An empty referent skips the name lookup, and one whose name is not found keeps its code with
    // a blank name. The lookup takes the trimmed code, the line the stored one.
    if (!referente.trimmed().isEmpty()) nome = Nome_Dipendente(ambiente, referente.trimmed()).value_or(QString());
    riga += campoListino(referente, 6) + br + campoListino(nome, 24) + br;
  }
  return riga;
}

QStringList Righe_Listino_Sedi(platform::Ambiente& ambiente, QChar br) {
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_peo_sedi_brondal"));
  for (; !rs.eof(); rs.moveNext()) righe << Riga_Sede(ambiente, rigaCorrente(rs), br);
  return righe;
}

}  // namespace attendance
