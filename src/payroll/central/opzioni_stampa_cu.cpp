#include "payroll/central/opzioni_stampa_cu.h"

#include "output/memo_letture.h"
#include "output/separatore.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/servizi_mese_cu.h"
#include "payroll/central/stampe_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/value.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QDate>

#include <optional>
#include <vector>

namespace payroll::cedolino_unico {

namespace {

const QString Categoria_Supplenti_CU = QStringLiteral("N01");

void fuocoOpzioniCU(platform::Control& c) {
  if (c.isAvailable()) c.setFocus();
}

// Inside the loading's run: the names of the teachers to load (`parti`, their codes as
// Supplenti_Da_Caricare_CU gives them), read by the employees' key, a read for each part, each
// code's row first by its code folded (see output::Righe_Per_Chiave) and then by rowid. Only where
// a code finds its employee there as his own read does (output::Codici_Senza_Maiuscole); none
// otherwise, nor for a read that cannot be run: each name is then read on its own.
std::vector<const output::Righe_Per_Chiave*> nomiSupplentiCU(platform::Ambiente& ambiente,
                                                             const std::vector<QVariantList>& parti) {
  std::vector<const output::Righe_Per_Chiave*> letture;
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (!memo.attivo() || parti.empty() ||
      !output::Codici_Senza_Maiuscole(ambiente, QStringLiteral("tb_cnl_dip"), "fs_dip_id"))
    return letture;
  for (const QVariantList& codici : parti) {
    QString segnaposti = QStringLiteral("?");
    for (qsizetype i = 1; i < codici.size(); ++i) segnaposti += QStringLiteral(", ?");
    const QString sql =
        QStringLiteral("SELECT lower(fs_dip_id), fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE ") +
        QStringLiteral("fs_dip_id IN (") + segnaposti + QStringLiteral(") ORDER BY lower(fs_dip_id), rowid");
    if (const output::Righe_Per_Chiave* letti = memo.righe(ambiente.connessione(), sql, codici))
      letture.push_back(letti);
  }
  return letture;
}

// The teacher's surname and name, as Leggi_Id_Dipendente gives them: out of the reads of
// nomiSupplentiCU, instead of a query each; a code they do not know is read on its own.
void nomeSupplenteCU(platform::Ambiente& ambiente, const std::vector<const output::Righe_Per_Chiave*>& nomi,
                     short& non_trovato, const QString& codice, QString& nome) {
  non_trovato = 0;
  static const QStringList colonne{QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_nome")};
  if (!nomi.empty()) {
    const QString chiave = platform::text::foldAscii(codice);
    for (const output::Righe_Per_Chiave* letti : nomi) {
      if (!letti->conosce(chiave)) continue;
      try {
        // The read's fields after the code are the surname and the name, in that order: read where
        // the read keeps them. A code named without a row is read by its columns, which tells so.
        const std::optional<output::Lettura_Codice> riga = letti->primaRiga(chiave);
        const output::Lettura_Codice letta = riga ? *riga : letti->prima(chiave, colonne);
        nome = letta.testo(0).trimmed() + QLatin1Char(' ') + letta.testo(1).trimmed();
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dipendente"), e);
      }
      return;
    }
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
      // of a list of the year read it (its keys folded where the column compares without case, as
      // they look their teacher up); otherwise they are read here.
      QStringList servizi;
      const bool piega =
          output::Codici_Senza_Maiuscole(ambiente, QStringLiteral("tb_per_scol"), "fs_scol_dip_id");
      if (const output::Righe_Per_Chiave* tutte = output::memo_letture(ambiente).righe(
              ambiente.connessione(), Sql_Servizi_Supplenti_CU(ambiente.connessione()), {inizio}, 0, 1,
              piega)) {
        servizi.reserve(tutte->righeLette());
        for (int riga = 0; riga < tutte->righeLette(); ++riga) servizi << tutte->chiaveScrittaDellaRiga(riga);
      } else {
        platform::db::Recordset rs = ambiente.connessione().query(
            QStringLiteral("SELECT fs_scol_dip_id FROM tb_per_scol WHERE fs_scol_cat = ? AND fd_scol_dec_eco >= ? "
                           "ORDER BY fs_scol_dip_id, fd_scol_ini"),
            {Categoria_Supplenti_CU, inizio});
        for (; !rs.eof(); rs.moveNext()) servizi << rs.text(QStringLiteral("fs_scol_dip_id"));
      }
      const std::vector<const output::Righe_Per_Chiave*> nomi =
          nomiSupplentiCU(ambiente, Supplenti_Da_Caricare_CU(ambiente, servizi));
      QString ultimo;
      for (const QString& dipendente : servizi) {
        if (dipendente == ultimo) continue;
        f.R_Com0.setText(dipendente);
        short non_trovato = 0;
        QString nome;
        nomeSupplenteCU(ambiente, nomi, non_trovato, dipendente, nome);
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
