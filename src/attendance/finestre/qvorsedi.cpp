#include "attendance/finestre/qvorsedi.h"

#include "attendance/finestre/parstfp.h"
#include "attendance/sedi.h"
#include "attendance/tabelle_orario.h"
#include "output/list_rec.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/keys.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

namespace attendance {

QVORSEDI::QVORSEDI(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVORSEDI"), QStringLiteral("Tabella Sedi Terminali di Rilevazione Presenze")),
      Cornice(ambiente, *this,
              {Tp_Lav, Frm_Car_Var, Stampa, Data_Stampa, dstampa, Sep_Campo, Cms_Stampa, scegli, Nome_Stampante,
               CmdExit, Help},
              Listino_Sedi(), Manuale),
      ambiente_(ambiente) {
  Cod.setMaxLength(3);
  Desc.setMaxLength(30);
  for (const int i : Ref.indexes()) Ref(i).setMaxLength(6);
  Rimuovi.setEnabled(false);
  Cornice.Azzera = [this] { Pulisci_Rec(); };
  Cornice.Apri_Modifica = [this] {
    Rimuovi.setEnabled(false);
    Cod.setEnabled(true);
    Cod.setFocus();
  };
  Cornice.Righe = [this](QChar br) { return Righe_Listino_Sedi(ambiente_, br); };
  collegaEventi();
}

QVORSEDI::~QVORSEDI() = default;

void QVORSEDI::collegaEventi() {
  Cod.onGotFocus = [this] { Cod.selectAll(); };
  Cod.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod.onKeyDown = [this](int& codice, int) {
    if (codice == platform::keys::F6) listaSedi();
  };
  Cod.onLostFocus = [this] { lasciaCodice(); };
  Cod_Op.onClick = [this] { listaSedi(); };
  Desc.onGotFocus = [this] { Desc.selectAll(); };
  Desc.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Desc.onLostFocus = [this] { Desc.setText(Desc.text().trimmed()); };
  for (const int i : Ref.indexes()) {
    Ref(i).onGotFocus = [this, i] { Ref(i).selectAll(); };
    Ref(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    Ref(i).onKeyDown = [this, i](int& codice, int) {
      if (codice == platform::keys::F6) Lista_Referenti(i);
    };
    Ref(i).onLostFocus = [this, i] { lasciaReferente(i); };
    Ref_Sedi(i).onClick = [this, i] {
      Lista_Referenti(i);
      Ref(i).setFocus();
    };
  }
  Salva.onClick = [this] { tastoSalva(); };
  Rimuovi.onClick = [this] { tastoRimuovi(); };
}

void QVORSEDI::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Cod_Area_Presenze;
    g.Cod_Programma = Cod_Programma_Presenze;
    shell::leggi_Parametri_Generali(ambiente_);
    Cornice.Valori_Iniziali();
    passo = 1;
    Crea_Tabelle_Orario(ambiente_);
    Ord_S = Ord_S_Giustificativi;
    Ata = Ata_Giustificativi;
    Cornice.Imposta_Stampante();
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// ---- The site on screen -----------------------------------------------------------------------

void QVORSEDI::nomeReferente(int indice) {
  const QString id = Ref(indice).text();
  if (id.isEmpty()) {
    Des_Ref(indice).setCaption(QString());
    return;
  }
  try {
    Des_Ref(indice).setCaption(Nome_Dipendente(ambiente_, id).value_or(QString()));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Dipendente"), e);
    Des_Ref(indice).setCaption(QString());
  }
}

void QVORSEDI::Visualizza_Rec(int& notFound, const QString& codice) {
  notFound = 0;
  Riga_Memorizzata riga;
  try {
    riga = Leggi_Riga_Sede(ambiente_, codice);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_tb_peo_sedi_brondal"), e);
    return;
  }
  if (!riga.trovata) {
    notFound = 1;
    return;
  }
  Desc.setText(riga.valore(QStringLiteral("fs_sedi_desc")).toString());
  const char* const colonne[3] = {"fs_sedi_amm1", "fs_sedi_amm2", "fs_sedi_amm3"};
  for (int i = 0; i < 3; ++i) {
    Ref(i).setText(riga.valore(QString::fromLatin1(colonne[i])).toString().trimmed());
    nomeReferente(i);
  }
}

void QVORSEDI::Pulisci_Rec() {
  Cod.setText(QString());
  Desc.setText(QString());
  for (int i = 0; i < 3; ++i) {
    Ref(i).setText(QString());
    Des_Ref(i).setCaption(QString());
  }
}

void QVORSEDI::lasciaCodice() {
  Cod.setText(Cod.text().trimmed());
  setStatusText(QString());
  Ok_Esiste = 0;
  if (Cod.text().isEmpty()) {
    Pulisci_Rec();
    return;
  }
  Cod.setText(Codice_Sede(Cod.text()));
  int notFound = 0;
  Visualizza_Rec(notFound, Cod.text());
  if (notFound == 0) {
    Ok_Esiste = 1;
    Desc.setFocus();
    Cod.setEnabled(false);
    Rimuovi.setEnabled(true);
  } else {
    Rimuovi.setEnabled(false);
  }
}

void QVORSEDI::lasciaReferente(int indice) {
  nomeReferente(indice);
  setStatusText(QString());
}

void QVORSEDI::listaSedi() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("11");
  g.Valore_Lista.clear();
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  if (g.Valore_Lista.isEmpty()) return;
  const qsizetype fine = g.Valore_Lista.indexOf(QStringLiteral(" |"));
  Cod.setText(QString(fine < 0 ? g.Valore_Lista : g.Valore_Lista.left(fine)).remove(QLatin1Char(' ')));
  int notFound = 0;
  Visualizza_Rec(notFound, Cod.text());
  tab();
}

void QVORSEDI::Lista_Referenti(int indice) {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("8");
  g.Valore_Lista = Ref(indice).text();
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  if (g.Valore_Lista.isEmpty()) return;
  const QStringList parti = g.Valore_Lista.split(QLatin1Char('|'));
  Ref(indice).setText(parti.value(0).trimmed());
  Des_Ref(indice).setCaption(parti.value(1).trimmed());
}

// ---- Save and delete --------------------------------------------------------------------------

int QVORSEDI::Salva_Rec() {
  if (Cod.text().trimmed().isEmpty()) {
    host().messageBox(QStringLiteral("Il codice non può essere nullo."), platform::mb::Information, caption());
    return 1;
  }
  if (Desc.text().trimmed().isEmpty()) {
    host().messageBox(QStringLiteral("La descrizione non può essere nulla."), platform::mb::Information, caption());
    return 2;
  }
  // A failed write keeps the site on screen.
  if (!Scrivi_Sede(ambiente_, Ok_Esiste == 1, Cod.text(), Desc.text(), {Ref(0).text(), Ref(1).text(), Ref(2).text()}))
    return 0;
  Pulisci_Rec();
  return 1;
}

void QVORSEDI::tastoSalva() {
  const int esito = Salva_Rec();
  Cod.setEnabled(true);
  if (esito == 1) Cod.setFocus();
  if (esito == 2) Desc.setFocus();
}

void QVORSEDI::tastoRimuovi() {
  if (Cod.text().isEmpty()) {
    Cod.setEnabled(true);
    Cod.setFocus();
    return;
  }
  if (host().messageBox(Domanda_Cancellazione, platform::mb::YesNo, caption()) != platform::mb::Yes) return;
  const bool cancellato = Cancella_Sede(ambiente_, Cod.text());
  Cod.setEnabled(true);
  if (cancellato) Pulisci_Rec();
  Cod.setFocus();
}

}  // namespace attendance
