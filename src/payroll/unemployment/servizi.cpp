#include "payroll/unemployment/servizi.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

namespace payroll::unemployment {

namespace {

const QString kServiziTutti = QStringLiteral(
    "SELECT fs_scol_dip_id, * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini, fs_scol_prog");
const QString kServiziUno =
    QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? ORDER BY fd_scol_ini, fs_scol_prog");

QString campoServizio(const QString& testo, int larghezza) { return testo.leftJustified(larghezza, QLatin1Char(' '), true); }

// The hours of an element or a detail cell as a number: "C" (a full chair) counts 0.
double oreServizio(const QString& testo) {
  const QString t = testo.trimmed();
  if (t == QLatin1String("C")) return 0;
  return shell::Valore_Iniziale(t);
}

QString oreInCinque(double ore) { return QString::number(ore).rightJustified(5, QLatin1Char(' ')).right(5); }

}  // namespace

Periodo Periodo_Anno(const Calendario& c, const QString& anno, int mese) {
  const QString mm = QString::number(mese).rightJustified(2, QLatin1Char('0'));
  const QString gg = c.Tot_Giorni_Mesi[mese];
  return Periodo{anno + QStringLiteral("0101"), anno + mm + gg, QStringLiteral("01/01/") + anno,
                 gg + QLatin1Char('/') + mm + QLatin1Char('/') + anno};
}

QString Codice_Voce_Lista(const QString& voce) {
  const int trattino = voce.indexOf(QLatin1Char('-'));
  return trattino < 1 ? QString() : voce.left(trattino - 1);
}

bool Nel_Intervallo_Cognomi(const Dipendente& d, const QString& Cod_In, const QString& Cod_Fi) {
  const QString nome = (d.cognome + QLatin1Char(' ') + d.nome).toUpper();
  if (!Cod_In.isEmpty() && nome.left(Cod_In.size()) < Cod_In) return false;
  if (!Cod_Fi.isEmpty() && nome.left(Cod_Fi.size()) > Cod_Fi) return false;
  return true;
}

platform::db::Recordset Servizi_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (memo.attivo()) {
    if (const output::Righe_Per_Chiave* tutte = memo.righe(ambiente.connessione(), kServiziTutti)) {
      if (tutte->conosce(idDipendente) || !tutte->divise()) return tutte->righe(idDipendente);
    }
  }
  return ambiente.connessione().query(kServiziUno, {idDipendente});
}

Servizi_Anno Leggi_Servizi_Anno(platform::Ambiente& ambiente, const QString& titolo, const Dipendente& d,
                                platform::db::Recordset& servizi, const Selezioni& s, const Periodo& p,
                                const QString& codiceTesoro, bool primoDs22, QString& Dt_Fi_Tri) {
  Servizi_Anno esito;
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  for (; !servizi.eof(); servizi.moveNext()) {
    try {
      if (servizi.isNull(QStringLiteral("fd_scol_ini"))) continue;
      QString inizio = shell::Data_Da_Valore(servizi.value(QStringLiteral("fd_scol_ini")));
      if (shell::RovesciaData(inizio) > p.Dt_Fi_R) continue;
      QString fine;
      if (servizi.isNull(QStringLiteral("fd_scol_end"))) {
        fine = p.Dt_Fi_D;
      } else {
        fine = shell::Data_Da_Valore(servizi.value(QStringLiteral("fd_scol_end")));
        if (shell::RovesciaData(fine) < p.Dt_In_R) continue;
        if (shell::RovesciaData(fine) > p.Dt_Fi_R) fine = p.Dt_Fi_D;
      }
      if (shell::RovesciaData(inizio) < p.Dt_In_R) inizio = p.Dt_In_D;
      const QString scuola = servizi.text(QStringLiteral("fs_scol_sc_serv"));
      if (!s.No_Cnt) {
        bool trovata = false;
        for (const QString& voce : s.Scuole_Istituto)
          if (scuola == voce.right(10)) trovata = true;
        if (!trovata) continue;
      }
      if (esito.NrFile.size() + 1 > Massimo_Servizi) {
        if (memo.primaVolta(QStringLiteral("servizi massimi|") + d.id + QLatin1Char('|') + p.Dt_In_R + p.Dt_Fi_R))
          ambiente.host().messageBox(QStringLiteral("Raggiunto il numero massimo di servizi gestibili "),
                                     platform::mb::Critical);
        break;
      }
      QString ore;
      const bool docente = shell::Valore_Iniziale(servizi.text(QStringLiteral("fs_scol_doc_ata"))) == 0;
      if (docente && servizi.text(QStringLiteral("fs_scol_catted")).trimmed() == QLatin1String("1")) {
        ore = QStringLiteral("    C");
      } else if (servizi.isNull(QStringLiteral("fn_scol_ore_cont")) || servizi.isNull(QStringLiteral("fn_scol_ore_comp"))) {
        ore = QStringLiteral("     ");
      } else {
        ore = oreInCinque(servizi.value(QStringLiteral("fn_scol_ore_cont")).toDouble() +
                          servizi.value(QStringLiteral("fn_scol_ore_comp")).toDouble());
      }
      esito.NrFile << campoServizio(scuola, 10) + campoServizio(servizi.text(QStringLiteral("fs_scol_liv")), 10) +
                          campoServizio(servizi.text(QStringLiteral("fs_scol_cat")), 10) +
                          campoServizio(servizi.text(QStringLiteral("fs_scol_pag")), 5) + ore + inizio + fine;
      if (!servizi.isNull(QStringLiteral("fs_scol_pag")) && servizi.text(QStringLiteral("fs_scol_pag")).isEmpty() &&
          servizi.text(QStringLiteral("fs_scol_cat")) != QLatin1String("N01") &&
          memo.primaVolta(QStringLiteral("ente pagante|") + d.id + QLatin1Char('|') +
                          servizi.text(QStringLiteral("fs_scol_prog"))))
        ambiente.host().messageBox(
            QStringLiteral("Attenzione!!! Si presume che il dipendente ") + d.cognome + QLatin1Char(' ') + d.nome +
                QStringLiteral(" sia retribuito dalla DPT, mentre nella sezione <ALTRI DATI> del servizio non risulta "
                               "l'ente pagante (") +
                codiceTesoro + QLatin1Char(')'),
            platform::mb::Information, titolo);
      if (primoDs22 && s.Ds22 && shell::RovesciaData(fine) > Dt_Fi_Tri) Dt_Fi_Tri = shell::RovesciaData(fine);
      esito.Salta = 0;
      if (esito.NrFile.size() == 1)
        esito.Fl_Ata = static_cast<int>(shell::Valore_Iniziale(servizi.text(QStringLiteral("fs_scol_doc_ata"))));
    } catch (const platform::Errore& e) {
      if (e.numero() == 3021) break;
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Servizi_Anno"), e);
    }
  }
  return esito;
}

Servizi_Anno Filtra_Selezioni(platform::Ambiente& ambiente, const QString& titolo, const Dipendente& d,
                              const Selezioni& s, const Periodo& p, const QString& codiceTesoro, bool primoDs22,
                              QString& Dt_Fi_Tri) {
  Servizi_Anno esito;
  if (!Nel_Intervallo_Cognomi(d, s.Cod_In, s.Cod_Fi)) return esito;
  if (s.Anno_Sel == QLatin1String("9999")) {
    esito.Salta = 0;
    return esito;
  }
  platform::db::Recordset righe = Servizi_Dipendente(ambiente, d.id);
  esito = Leggi_Servizi_Anno(ambiente, titolo, d, righe, s, p, codiceTesoro, primoDs22, Dt_Fi_Tri);
  if (esito.Salta == 1) return esito;
  const auto qualcuno = [&](int da, int larghezza, const QString& valore) {
    for (const QString& e : esito.NrFile)
      if (e.mid(da, larghezza).trimmed() == valore) return true;
    return false;
  };
  if ((!s.Scuola.isEmpty() && !qualcuno(0, 10, s.Scuola.right(10))) ||
      (!s.Qualifica.isEmpty() && !qualcuno(10, 10, Codice_Voce_Lista(s.Qualifica))) ||
      (!s.Tipo_Nomina.isEmpty() && !qualcuno(20, 10, Codice_Voce_Lista(s.Tipo_Nomina))))
    esito.Salta = 1;
  return esito;
}

void Tratta_Servizi_Utili(Calendario& c, const QStringList& NrFile, const QString& anno,
                          const std::array<bool, 6>& giorniLavorati, const QString& codiceTesoro) {
  const int a = anno.toInt();
  for (const QString& e : NrFile) {
    const QDate inizio = platform::text::dateOfText(e.mid(40, 10));
    const QDate fine = platform::text::dateOfText(e.mid(50, 10));
    if (!inizio.isValid() || !fine.isValid()) continue;
    const qint64 giorni = inizio.daysTo(fine) + 1;
    int mese = static_cast<int>(shell::Valore_Iniziale(e.mid(43, 2)));
    int giorno = static_cast<int>(shell::Valore_Iniziale(e.mid(40, 2))) - 1;
    const bool tesoro = e.mid(30, 4) == codiceTesoro;
    for (qint64 k = 0; k < giorni; ++k) {
      ++giorno;
      if (giorno > c.Giorni_Mese(mese)) {
        giorno = 1;
        ++mese;
      }
      if (mese < 1 || mese > 12 || giorno > 31) break;
      QString& cella = c.Giorni_Mesi[mese][giorno];
      if (cella.isEmpty())
        cella = QStringLiteral("SS");
      else if (cella == QLatin1String("**"))
        cella = QStringLiteral("PA");
      if (tesoro) {
        QString& dettaglio = c.Dettaglio_Giorni_Mesi[mese][giorno];
        if (!dettaglio.isEmpty() && dettaglio.mid(7, 5).trimmed() != QLatin1String("C"))
          dettaglio.replace(7, 5, oreInCinque(oreServizio(dettaglio.mid(7, 5)) + oreServizio(e.mid(35, 5))));
        else
          dettaglio = e.mid(2, 2) + e.mid(10, 5) + e.mid(35, 5) + QStringLiteral("  100");
      }
      const int giornoSettimana = QDate(a, mese, giorno).dayOfWeek();  // Monday 1 .. Sunday 7
      if (giornoSettimana >= 1 && giornoSettimana <= 6 && !giorniLavorati[giornoSettimana - 1])
        cella = QStringLiteral("PT");
    }
  }
}

}  // namespace payroll::unemployment
