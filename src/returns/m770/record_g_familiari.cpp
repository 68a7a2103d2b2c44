/*
 * Takes the employee's latest family declaration of the selected year and appends its members to
 * the record line as coded fields. The scan gives each accepted member a slot, meaning a range of
 * field numbers and a progressive, and Inserisce_Familiare walks that range choosing type and
 * value for each number. Errors are shown where they happen and the work goes on with the next
 * field or member, so the line can end up with part of the data. Warnings are gathered on the way
 * and printed together at the end.
 */
#include "returns/m770/record_g_familiari.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "returns/m770/campi_record_g.h"
#include "returns/m770/cud_dipendente.h"
#include "returns/m770/scansione_770.h"
#include "returns/m770/stampa_770.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace returns::m770 {

namespace {

// Accepts a date, a date with time, or a text in one of two forms: "2007-05-31", with anything
// after the tenth character ignored, or "20070531". Other text gives an invalid date and no
// exception.
QDate comeData(const QVariant& v) {
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  const QString t = v.toString();
  QDate d = QDate::fromString(t.left(10), Qt::ISODate);
  if (!d.isValid()) d = QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
  return d;
}

// Pads with zeros on the left: 1 gives "001" and 12 gives "012".
QString treCifre(int n) {
  return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

}  // namespace

void Inserisce_Familiare(platform::Ambiente& ambiente, QString& Riga, int Primo, int Ultimo,
                         const QString& Progressivo, const QString& Mesi, const Familiare& membro) {
  const QString uno = QStringLiteral("1");
  for (int campo = Primo; campo <= Ultimo; ++campo) {
    // The try sits inside the loop, so a field that fails is shown and the following number is
    // still handled.
    try {
      QString tipo;
      QString valore;
      // The slots repeat the same data under different numbers: the fiscal code is 702, 706 or 714
      // and the months are 703, 707 or 715. A case that leaves the value empty writes nothing.
      switch (campo) {
        case 701:
          tipo = QStringLiteral("CB");
          valore = uno;
          break;
        case 702:
        case 706:
        case 714:
          tipo = QStringLiteral("CF");
          valore = membro.Cod_Fis;
          break;
        case 703:
        case 707:
        case 715:
          tipo = QStringLiteral("N2");
          valore = Mesi;
          break;
        case 704:
          // Fields 704 and 705 exclude each other: the first child marks 705 when disabled and 704
          // otherwise.
          tipo = QStringLiteral("CB");
          valore = membro.Inabile ? QString() : uno;
          break;
        case 705:
        case 713:
          tipo = QStringLiteral("CB");
          valore = membro.Inabile ? uno : QString();
          break;
        case 709:
        case 717:
          tipo = QStringLiteral("PC");
          valore = membro.Percento;
          break;
        // For the slot 711-717 one of 711, 712 and 713 is marked: a disabled member takes 713
        // whatever the relationship, otherwise a child takes 711 and another relative 712.
        case 711:
          tipo = QStringLiteral("CB");
          valore = membro.Parentela == 1 && !membro.Inabile ? uno : QString();
          break;
        case 712:
          tipo = QStringLiteral("CB");
          valore = membro.Parentela == 2 && !membro.Inabile ? uno : QString();
          break;
        default: break;  // 708 and 716 are never written
      }
      // The percentages take "C" for their first digit: columns C09 and C17.
      const QString colonna = campo == 709 || campo == 717
                                  ? QLatin1Char('C') + QString::number(campo).right(2)
                                  : QString::number(campo);
      // The code has eight characters with a three-digit progressive: "DB" + "001" + "702", or
      // "DB" + "001" + "C09" for field 709.
      const QString codice = QStringLiteral("DB") + Progressivo + colonna;
      // For these two types a value made of blanks counts as empty; for the others it still goes
      // to the formatter.
      const bool testo = tipo == QLatin1String("CF") || tipo == QLatin1String("AN");
      // A value too long for one field goes on under the same code: each turn writes a piece and
      // takes up the remainder. The break on an empty result ends the loop even if some value is
      // left.
      while (!valore.isEmpty() && !(testo && valore.trimmed().isEmpty())) {
        QString resto;
        const QString formattato = Formatta_Campo_Non_Posizionale(ambiente, valore, tipo, resto);
        if (formattato.isEmpty()) break;
        Riga += codice + formattato;
        valore = resto;
      }
    } catch (const std::exception& e) {
      Mostra_Errore_Nella_Sub(ambiente, QStringLiteral("Inserisce_Familiare"), e);
    }
  }
}

void Prepara_Record_G_Familiari(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga) {
  QStringList messaggi;
  const QString nomeSub = QStringLiteral("Prepara_Record_G_Familiari");
  try {
    const int anno = s.Cud.Anno_Sel.toInt();
    // Both ends of the year are included. The descending order puts the latest declaration on the
    // first row, the one row that is read.
    platform::db::Recordset Us2 = ambiente.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_sti_fam WHERE fd_fam_dec >= ? AND fd_fam_dec <= ? AND fs_fam_dip_id = ? "
            "ORDER BY fd_fam_dec DESC"),
        {QDate(anno, 1, 1), QDate(anno, 12, 31), s.Cud.Dip_Id});
    if (Us2.eof()) {
      messaggi << Riga_Controllo(
          QStringLiteral("Il Dipendente deve avere almeno un familiare a carico. Controllare."));
    } else {
      // The latest declaration of the year; its members by their order.
      const QDate dichiarazione = comeData(Us2.value(QStringLiteral("fd_fam_dec")));
      Us2.close();
      // The order by member id decides which child is the first one and how the other dependants
      // are numbered.
      platform::db::Recordset Use = ambiente.connessione().query(
          QStringLiteral(
              "SELECT * FROM tb_sti_fam_dett WHERE fd_fmdt_dec = ? AND fs_fmdt_dip_id = ? ORDER BY "
              "fs_fmdt_id"),
          {dichiarazione, s.Cud.Dip_Id});
      // What the scan remembers between members. A spouse, two children and a relative, in that
      // order, give 701-703 under 001, 704-709 under 001, 711-717 under 001 and 711-717 under 002.
      bool coniuge = false;
      bool primoFiglio = false;
      int altri = 0;
      for (; !Use.eof(); Use.moveNext()) {
        try {
          const QVariant percento = Use.value(QStringLiteral("fdc_fmdt_perc"));
          // A member left out here takes no slot and no progressive, so a child without a
          // percentage does not use up the place of the first child.
          if (Use.text(QStringLiteral("fs_fmdt_car_irpef")) != QLatin1String("1") || percento.isNull() ||
              percento.toDouble() == 0)
            continue;
          Familiare membro;
          membro.Cod_Fis = Use.text(QStringLiteral("fs_fmdt_cod_fis"));
          // Format 'g' adds no trailing zeros: 50 gives "50" and 12.5 gives "12.5".
          membro.Percento = QString::number(percento.toDouble(), 'g', 15);
          membro.Parentela = Use.text(QStringLiteral("fs_fmdt_parent")).trimmed().toInt();
          membro.Inabile = Use.text(QStringLiteral("fs_fmdt_inabile")).trimmed().toInt() == 1;
          const QDate data = comeData(Use.value(QStringLiteral("fd_fmdt_dec")));
          // Counts the months from that of the declaration to December, both included: January
          // gives 12, September 4, December 1.
          const QString mesi = QString::number(13 - data.month());
          int primo = 0;
          int ultimo = 0;
          QString progressivo;
          if (membro.Parentela == 0 && !coniuge) {
            coniuge = true;
            primo = 701;
            ultimo = 703;
            progressivo = treCifre(1);
          } else if (membro.Parentela == 1 && !primoFiglio) {
            primoFiglio = true;
            primo = 704;
            ultimo = 709;
            progressivo = treCifre(1);
          } else if (membro.Parentela == 1 || membro.Parentela == 2) {
            primo = 711;
            ultimo = 717;
            progressivo = treCifre(++altri);
          } else {
            continue;  // a second spouse or another relationship takes no slot
          }
          Inserisce_Familiare(ambiente, Riga, primo, ultimo, progressivo, mesi, membro);
          if (membro.Cod_Fis.trimmed().isEmpty())
            messaggi << Riga_Controllo(
                QStringLiteral("Il codice fiscale del Familiare non può essere nullo. Controllare."));
        } catch (const std::exception& e) {
          Mostra_Errore_Nella_Sub(ambiente, nomeSub, e);
        }
      }
    }
  } catch (const std::exception& e) {
    Mostra_Errore_Nella_Sub(ambiente, nomeSub, e);
  }
  // Leaves the row key on "0001", as the builders of the other parts of record G do when they
  // finish.
  s.Cud.Cod_Key2 = QStringLiteral("0001");
  // Only an open control print takes the lines.
  if (messaggi.isEmpty() || !s.Segnala_Err || !s.Operazioni.Stampa_Riga) return;
  // The heading reads fixed places near the start of the line. Fields are added at the end, so
  // those places keep what the caller put there.
  s.Operazioni.Stampa_Riga(s.Br + Etichetta_Familiari + Caratteri(Riga, 9, 24) + QLatin1Char(' ') +
                           Caratteri(Riga, 33, 48) + QLatin1Char(' ') + Caratteri(Riga, 57, 72));
  for (const QString& messaggio : messaggi) s.Operazioni.Stampa_Riga(s.Br + messaggio);
  s.Operazioni.Stampa_Riga(s.Riga_Chiusura);
}

}  // namespace returns::m770
