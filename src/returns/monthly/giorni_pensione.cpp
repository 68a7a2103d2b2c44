#include "returns/monthly/giorni_pensione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QVariant>

namespace returns::monthly {

namespace {

QString testoOre(double ore) {
  // Up to 15 significant digits without trailing zeros: 18.0 gives "18", 12.5 gives "12.5".
  return QString::number(ore, 'g', 15);
}

QString dueCifre(int n) {
  return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The first day `inizio` ("dd/mm/yyyy") plus `giorni` less one, as "dd/mm/yyyy".
QString fineDa(const QString& inizio, int giorni) {
  const QDate d = QDate::fromString(inizio, QStringLiteral("dd/MM/yyyy"));
  // Thrown inside the caller's loop, this drops one period only; the next rows are still read.
  if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  // The start day counts as one: "01/03/2024" with 15 days ends on "15/03/2024".
  return d.addDays(giorni - 1).toString(QStringLiteral("dd/MM/yyyy"));
}

// Both written into the title and searched for in it, so the two uses must keep the same text.
const QString kPeriodoN = QStringLiteral(") Periodo n.");

}  // namespace

QString Riga_Servizio(const QString& inizio, const QString& fine, int giorni, double ore, double suOre,
                      const QString& livello, const QString& flag, const QString& codice) {
  // Hours keep their last five characters after zero filling: 18 gives "00018", 12.5 gives
  // "012.5". The level is filled or cut to four, which keeps the flag and code in place.
  return inizio + fine + dueCifre(giorni) + (QStringLiteral("0000") + testoOre(ore)).right(5) +
         (QStringLiteral("0000") + testoOre(suOre)).right(5) + (livello + QStringLiteral("    ")).left(4) +
         flag + codice;
}

void Leggi_Giorni_Fini_Pensione(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                const Riga_Cedolino& riga, int& Det_sn, Importi_Riga& Pro, QString& Serv,
                                QString& Mese_Pr, Scambio_Cococo& scambio, const Mostra_Cococo& cococo) {
  Serv.clear();
  scambio.Periodo.clear();
  int supplenze = 0;
  int contatore = 0;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_per WHERE fs_rtpe_dip_id = ? AND fs_rtpe_anno = ? AND "
                       "fs_rtpe_mese = ? AND fs_rtpe_strl_id = ? ORDER BY fs_rtpe_per_id"),
        {riga.Dipendente, riga.Anno, riga.Mese, riga.Struttura});
    for (; !rs.eof(); rs.moveNext()) {
      try {
        const int giorni = rs.value(QStringLiteral("fi_rtpe_gg")).toInt();
        if (rs.text(QStringLiteral("fs_rtpe_ass_id")) != QLatin1String("9999")) {
          Pro[0] += giorni;
          continue;
        }
        if (Pro[2] != 0) continue;  // a month with fixed pay: supply periods do not count
        ++contatore;
        // `Serv` is still empty after a first line that went to `Mese_Pr`, so the title is then
        // built again, with number 2.
        if (Serv.isEmpty()) {
          QString id = riga.Dipendente;
          QString nome;
          QString struttura;
          Leggi_Id_Dipendente(ambiente, id, nome, 0);
          Leggi_Id_Strutt_Retr(ambiente, riga.Struttura, struttura);
          scambio.Titolo = riga.Dipendente + QLatin1Char('-') + nome + QLatin1Char('|') +
                           QStringLiteral(" (") + struttura + kPeriodoN + QString::number(contatore);
        } else {
          // Cuts after the marker so that the new number replaces the old one; a title without the
          // marker gets it appended.
          const qsizetype p = scambio.Titolo.lastIndexOf(kPeriodoN);
          scambio.Titolo = (p >= 0 ? scambio.Titolo.left(p + kPeriodoN.size()) : scambio.Titolo + kPeriodoN) +
                           QString::number(contatore);
        }
        QString inizio;
        QString fine;
        if (!stato.Riepilogo) {
          const QString primo = QStringLiteral("01/") + stato.Mese_Ril + QLatin1Char('/') + stato.Anno_Ril;
          scambio.Periodo =
              QLatin1Char(' ') + dueCifre(giorni) + QStringLiteral("    ") + primo + fineDa(primo, giorni);
          // Without a dialog the proposed dates stand: the first of the month reported and the end
          // worked out from the days.
          if (cococo) cococo(2, scambio);
          inizio = scambio.Periodo.mid(7, 10);
          fine = scambio.Periodo.mid(17, 10);
        } else {
          inizio = QStringLiteral("01/") + rs.text(QStringLiteral("fs_rtpe_mese")) + QLatin1Char('/') +
                   rs.text(QStringLiteral("fs_rtpe_anno"));
          fine = fineDa(inizio, giorni);
        }
        const QString linea = Riga_Servizio(
            inizio, fine, giorni, rs.value(QStringLiteral("fdc_rtpe_ore")).toDouble(),
            rs.value(QStringLiteral("fdc_rtpe_su_ore")).toDouble(), rs.text(QStringLiteral("fs_rtpe_liv_id")),
            QStringLiteral("S"), QStringLiteral("04"));
        // A period the person dated in an earlier month (and, in a whole-year summary, the first
        // one) is the earlier month's line.
        if (scambio.Periodo.mid(10, 2) < stato.Mese_Ril && Mese_Pr.isEmpty())
          Mese_Pr = linea;
        else
          Serv += linea;
        // Counted last, so a period that failed on the way adds no days.
        supplenze += giorni;
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Giorni_Fini_Pensione"), e);
      }
    }
  } catch (const std::exception& e) {
    // Sums and lines gathered before the failure are kept, and the steps below still run on them.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Giorni_Fini_Pensione"), e);
  }
  // With no ordinary days and supply periods of 10 and 12 days, `Pro[0]` becomes 22; a single
  // ordinary day is enough to leave the supply days out.
  if (Pro[0] == 0 && supplenze != 0) {
    Pro[0] = supplenze;
    Det_sn = 1;
  }
  if (Pro[0] > 30) {
    if (!stato.Riepilogo && stato.Ril_Da_Note == 0) {
      QString id = riga.Dipendente;
      QString nome;
      Leggi_Id_Dipendente(ambiente, id, nome, 0);
      ambiente.host().messageBox(QStringLiteral("I giorni retribuiti al dipendente <") + nome +
                                     QStringLiteral("> risultano <") + testoOre(Pro[0]) +
                                     QStringLiteral(">.") + shell::ACapo +
                                     QStringLiteral("Per evitare  lo scarto  da parte di <Entratel> verrano "
                                                    "forzati a <30>."),
                                 platform::mb::Information);
    }
    Pro[0] = 30;
  }
}

}  // namespace returns::monthly
