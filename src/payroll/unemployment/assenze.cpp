#include "payroll/unemployment/assenze.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>

#include <algorithm>

namespace payroll::unemployment {

namespace {

const QString kAssenzeTutte = QStringLiteral(
    "SELECT fs_assdip_dip_id, * FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini");
const QString kAssenzeUna =
    QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ? ORDER BY fd_assdip_dt_ini");

}  // namespace

QString Codice_Giorno_Assenza(const QString& totale, const std::array<QString, 27>& codici, bool ds22) {
  static const std::array<const char*, 9> gruppi{"ML", "F ", "I ", "MT", "S ", "P ", "C ", "D ", "CM"};
  if (totale.isEmpty()) return QStringLiteral("V ");
  for (int i = 0; i < 27; ++i) {
    if (codici[i] != totale) continue;
    if (i == 26) return ds22 ? QStringLiteral("F ") : QStringLiteral("*");
    return QLatin1String(gruppi[i / 3]);
  }
  return QStringLiteral("V ");
}

bool Filtra_X_Data(QString& Dt_In, QString& Dt_Fi, const Periodo& p) {
  const QString in = shell::RovesciaData(Dt_In);
  const QString fi = shell::RovesciaData(Dt_Fi);
  if (fi < p.Dt_In_R || in > p.Dt_Fi_R) return false;
  Dt_In = shell::RaddrizzaData(std::max(in, p.Dt_In_R));
  Dt_Fi = shell::RaddrizzaData(std::min(fi, p.Dt_Fi_R));
  return true;
}

double Percentuale_Giorno(int k, int giorni, const std::array<int, 3>& gg, const std::array<double, 3>& perc) {
  const int d = giorni - gg[0] - gg[1] - gg[2];
  if (k <= gg[0] + d) return perc[0];
  if (k <= gg[0] + gg[1]) return perc[1];
  return perc[2];
}

QString Percentuale_In_Cinque(double perc) { return QString::number(perc).rightJustified(5, QLatin1Char(' ')).right(5); }

QString Leggi_Id_Tipo_Assenza(platform::Ambiente& ambiente, const QString& id) {
  const output::Lettura_Codice letto = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_per_assen"), {QStringLiteral("fs_assen_cod")}, {id},
      {QStringLiteral("fs_assen_desc")}, true, true);
  return letto.completa() ? letto.testo(0) : QString();
}

platform::db::Recordset Assenze_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (memo.attivo()) {
    if (const output::Righe_Per_Chiave* tutte = memo.righe(ambiente.connessione(), kAssenzeTutte)) {
      if (tutte->conosce(idDipendente) || !tutte->divise()) return tutte->righe(idDipendente);
    }
  }
  return ambiente.connessione().query(kAssenzeUna, {idDipendente});
}

void Leggi_Assenze_Dip(platform::Ambiente& ambiente, Calendario& c, platform::db::Recordset& assenze,
                       const std::array<QString, 27>& codici, const Periodo& p, bool ds22, const QString& Br,
                       QStringList& Elenco_Assenze) {
  for (; !assenze.eof(); assenze.moveNext()) {
    try {
      if (assenze.isNull(QStringLiteral("fd_assdip_dt_ini")) || assenze.isNull(QStringLiteral("fd_assdip_dt_end")))
        continue;
      QString primo = shell::Data_Da_Valore(assenze.value(QStringLiteral("fd_assdip_dt_ini")));
      QString ultimo = shell::Data_Da_Valore(assenze.value(QStringLiteral("fd_assdip_dt_end")));
      if (!Filtra_X_Data(primo, ultimo, p)) continue;
      const QString codice = Codice_Giorno_Assenza(assenze.text(QStringLiteral("fs_assdip_tot_ass")), codici, ds22);
      const QDate da = platform::text::dateOfText(primo);
      const QDate a = platform::text::dateOfText(ultimo);
      const int giorni = static_cast<int>(da.daysTo(a)) + 1;
      const std::array<int, 3> gg{assenze.value(QStringLiteral("fi_assdip_gg1")).toInt(),
                                  assenze.value(QStringLiteral("fi_assdip_gg2")).toInt(),
                                  assenze.value(QStringLiteral("fi_assdip_gg3")).toInt()};
      const std::array<double, 3> perc{assenze.value(QStringLiteral("fn_assdip_perc1")).toDouble(),
                                       assenze.value(QStringLiteral("fn_assdip_perc2")).toDouble(),
                                       assenze.value(QStringLiteral("fn_assdip_perc3")).toDouble()};
      int mese = da.month();
      int giorno = da.day() - 1;
      bool toccaCalendario = false;
      for (int k = 1; k <= giorni; ++k) {
        ++giorno;
        if (giorno > c.Giorni_Mese(mese)) {
          giorno = 1;
          ++mese;
        }
        if (mese > 12) break;
        QString& cella = c.Giorni_Mesi[mese][giorno];
        const QString presente = cella.trimmed();
        if (!presente.isEmpty()) toccaCalendario = true;
        if (codice != QLatin1String("*") &&
            (presente == QLatin1String("SS") || (ds22 && presente == QLatin1String("PA"))))
          cella = codice;
        QString& dettaglio = c.Dettaglio_Giorni_Mesi[mese][giorno];
        if (!dettaglio.isEmpty())
          dettaglio = dettaglio.leftJustified(12, QLatin1Char(' '), true) +
                      Percentuale_In_Cinque(Percentuale_Giorno(k, giorni, gg, perc));
      }
      if (ds22 && codice != QLatin1String("F ") && toccaCalendario) {
        const QString descrizione = Leggi_Id_Tipo_Assenza(ambiente, assenze.text(QStringLiteral("fs_assdip_assen")));
        Elenco_Assenze << primo + Br + ultimo + Br + descrizione.leftJustified(16, QLatin1Char(' '), true) + Br;
      }
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Assenze_Dip"), e);
    }
  }
}

}  // namespace payroll::unemployment
