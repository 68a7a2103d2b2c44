#include "payroll/central/opzioni_stampa_cu.h"

#include "output/memo_letture.h"
#include "output/separatore.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/servizi_mese_cu.h"
#include "payroll/central/stampe_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QDate>

namespace payroll::cedolino_unico {

namespace {

const QString Categoria_Supplenti_CU = QStringLiteral("N01");

void fuocoOpzioniCU(platform::Control& c) {
  if (c.isAvailable()) c.setFocus();
}

// The teacher's surname and name, as Leggi_Id_Dipendente gives them: inside the loading's run out
// of one read of the names of every teacher with an appointment of the category (see
// output::Dalla_Lettura_Di_Tutti), instead of a query each; a code that read does not know is read
// on its own.
void nomeSupplenteCU(platform::Ambiente& ambiente, short& non_trovato, const QString& codice, QString& nome) {
  non_trovato = 0;
  static const QString tutti =
      QStringLiteral(
          "SELECT lower(fs_dip_id), fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id IN "
          "(SELECT fs_scol_dip_id FROM tb_per_scol WHERE fs_scol_cat = '") +
      Categoria_Supplenti_CU + QStringLiteral("') ORDER BY lower(fs_dip_id), rowid");
  static const QStringList colonne{QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_nome")};
  try {
    if (const std::optional<output::Lettura_Codice> letta = output::Dalla_Lettura_Di_Tutti(
            ambiente, QStringLiteral("tb_cnl_dip"), "fs_dip_id", tutti, codice, colonne)) {
      nome = letta->testo(0).trimmed() + QLatin1Char(' ') + letta->testo(1).trimmed();
      return;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dipendente"), e);
    return;
  }
  Leggi_Id_Dipendente(ambiente, non_trovato, codice, 1, nome);
}

}  // namespace

void Eventi_Stampa_CU(QVSTGECU& f) {
  QVSTGECU* w = &f;
  for (const int i : f.dstampa.indexes()) {
    f.dstampa(i).onClick = [w, i] {
      if (w->Caricamento_In_Corso != 0) return;
      w->scegli.setEnabled(i == 0);
      w->Br = output::Separatore_Per_Dispositivo(w->Sep_Campo, i);
    };
    f.dstampa(i).onGotFocus = [w] { w->setStatusText(QString()); };
  }
  f.Sep_Campo.onGotFocus = [w] { w->setStatusText(Aiuto_Separatore_CU); };
  f.Sep_Campo.onLostFocus = [w] {
    w->setStatusText(QString());
    if (const auto separatore = output::Lascia_Separatore(w->Sep_Campo)) w->Br = *separatore;
  };
  f.Stampa_CF_Dip.onClick = [w] {
    if (w->stipendi()) return;
    const bool con = w->Stampa_CF_Dip.isTicked();
    w->Array.Campi_In_Stampa[0] =
        con ? QStringLiteral("01020304050607080910111213") : QStringLiteral("010204050607080910111213");
    w->Array.Lunghezze_Campi_Aree[0] =
        con ? QStringLiteral("03261621090909090909090910") : QStringLiteral("032638090909090909090910");
  };
  f.Calcola_Ferie.onClick = [w] {
    if (w->stipendi() && w->Calcola_Ferie.isTicked()) {
      w->Ricalcola_Ferie.setVisible(true);
      return;
    }
    if (w->Ricalcola_Ferie.isTicked()) w->Ricalcola_Ferie.setValue(0);
    w->Ricalcola_Ferie.setVisible(false);
  };
}

void Stampa_Click_CU(QVSTGECU& f) {
  // The work kind in progress decides, not the option ticked: the print offered after a save runs
  // as "Stampa Tabella" while the load work stays chosen.
  if (f.stipendi() && f.Tipo_Lavoro == 0) {
    f.Caricamento_Da_Servizi = 1;
    short salta = 0;
    Carica_Lista(f, salta);
    f.Caricamento_Da_Servizi = 0;
    return;
  }
  Stampa_CU(f);
}

void Carica_Lista(QVSTGECU& f, short& salta) {
  platform::Ambiente& ambiente = f.ambiente();
  const auto& calcola = f.estensioni().Calcoli_X_Stipendi;
  {
    // The salary tables and the code tables are read once for the whole list.
    output::Memo_Letture::Corsa corsa(ambiente);
    try {
      const QString anno = shell::globali(ambiente).Anno_Scol_Selezionato;
      const QDate inizio(anno.trimmed().toInt(), 9, 1);
      // The teacher of each appointment, in the order of the appointments. The run's one read of
      // the appointments gives them when it starts at this school year, as the month's periods
      // of a list of the year read it; otherwise they are read here.
      QStringList servizi;
      if (const output::Righe_Per_Chiave* tutte = output::memo_letture(ambiente).righe(
              ambiente.connessione(), Sql_Servizi_Supplenti_CU(), {inizio})) {
        servizi.reserve(tutte->righeLette());
        for (int riga = 0; riga < tutte->righeLette(); ++riga) servizi << tutte->chiaveDellaRiga(riga);
      } else {
        platform::db::Recordset rs = ambiente.connessione().query(
            QStringLiteral("SELECT fs_scol_dip_id FROM tb_per_scol WHERE fs_scol_cat = ? AND fd_scol_dec_eco >= ? "
                           "ORDER BY fs_scol_dip_id, fd_scol_ini"),
            {Categoria_Supplenti_CU, inizio});
        for (; !rs.eof(); rs.moveNext()) servizi << rs.text(QStringLiteral("fs_scol_dip_id"));
      }
      QString ultimo;
      for (const QString& dipendente : servizi) {
        if (dipendente == ultimo) continue;
        f.R_Com0.setText(dipendente);
        short non_trovato = 0;
        QString nome;
        nomeSupplenteCU(ambiente, non_trovato, dipendente, nome);
        if (non_trovato == 1) continue;
        f.Des_Dip.setCaption(nome);
        if (calcola) calcola(f, salta, f.R_Com0.text());
        if (salta == 2) break;
        ultimo = dipendente;
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Carica_Lista"), e);
    }
  }
  f.R_Com0.setText(QString());
  f.Des_Dip.setCaption(QString());
  if (f.List_Comp.listCount() > 0) f.Stampa.setEnabled(false);
  fuocoOpzioniCU(salta == 2 ? static_cast<platform::Control&>(f.T_Sel1) : f.R_Com0);
}

}  // namespace payroll::cedolino_unico
