#include "attendance/finestre/qvortpor.h"

#include "attendance/digitazione.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/sedi.h"
#include "attendance/tabelle_orario.h"
#include "output/list_rec.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/keys.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

namespace attendance {

namespace {

// The number before the blank that precedes the first "|" of a picker line.
QString numeroModuloDellaRiga(const QString& riga) {
  const qsizetype barra = riga.indexOf(QLatin1Char('|'));
  const QString prima = barra < 0 ? riga : riga.left(barra);
  return prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed();
}

bool cellaUscita(int i) {
  return (i >= 8 && i <= 14) || (i >= 22 && i <= 28);
}

}  // namespace

QVOrTpOr::QVOrTpOr(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVOrTpOr"), QStringLiteral("Tabella Moduli Orari ")),
      Cornice(ambiente, *this,
              {Tp_Lav, Frm_Car_Var, Stampa, Data_Stampa, dstampa, Sep_Campo, Cms_Stampa, scegli, Nome_Stampante,
               CmdExit, Help},
              Listino_Moduli(), Manuale),
      ambiente_(ambiente) {
  Cod.setMaxLength(4);
  Desc.setMaxLength(36);
  Ora(0).setMaxLength(5);
  Ora(0).setHint(QStringLiteral("Orario settimanale di servizio previsto, espresso in minuti.Es.36 ore = 2160 "
                                "minuti 35 ore=2100 minuti"));
  for (int i = 1; i <= 28; ++i) {
    Ora(i).setMaxLength(5);
    Ora(i).setText(QStringLiteral("00:00"));
  }
  for (const int i : T_Ore.indexes()) T_Ore(i).setCaption(QStringLiteral("00:00"));
  Ora(0).setVisible(false);
  Lm_Media.setVisible(false);
  Rimuovi.setEnabled(false);
  Cornice.Azzera = [this] { Azzera_Campi(); };
  Cornice.Apri_Modifica = [this] {
    Rimuovi.setEnabled(false);
    Cod.setEnabled(true);
    Cod.setFocus();
  };
  Cornice.Righe = [this](QChar br) {
    Sc = Sede_Scelta();
    return Righe_Listino_Moduli(ambiente_, Sc, br);
  };
  collegaEventi();
}

QVOrTpOr::~QVOrTpOr() = default;

platform::ControlArray<platform::TextBox> QVOrTpOr::grigliaOre() {
  platform::ControlArray<platform::TextBox> ore;
  ore.add(add<platform::TextBox>({.name = QStringLiteral("Ora"),
                                  .index = 0,
                                  .frame = &Frm_Car_Var,
                                  .statusHint = QString(),
                                  .grid = {.row = 2, .column = 4, .width = 5}}));
  // Day by day: first-shift entry and exit, second-shift entry and exit, each telling which it is.
  const int colonne[4] = {1, 2, 4, 5};
  static const char* const celle[4] = {"Entrata Primo Turno", "Uscita Primo Turno", "Entrata Secondo Turno",
                                       "Uscita Secondo Turno"};
  for (int d = 1; d <= 7; ++d)
    for (int k = 0; k < 4; ++k)
      ore.add(add<platform::TextBox>({.name = QStringLiteral("Ora"),
                                      .index = d + 7 * k,
                                      .frame = &Frm_Settimana,
                                      .hint = QString::fromLatin1(celle[k]),
                                      .statusHint = QString(),
                                      .grid = {.row = d, .column = colonne[k], .width = 5}}));
  return ore;
}

platform::ControlArray<platform::Label> QVOrTpOr::grigliaTotali() {
  platform::ControlArray<platform::Label> totali;
  const auto etichetta = [this](const QString& nome, const QString& testo, int riga, int colonna) {
    add<platform::Label>({.name = nome, .frame = &Frm_Settimana, .caption = testo, .grid = {.row = riga, .column = colonna}});
  };
  etichetta(QStringLiteral("Lb_Turno1"), QStringLiteral("Giorno            Entrata  Uscita"), 0, 0);
  etichetta(QStringLiteral("Lb_Ore1"), QStringLiteral("hh:mm"), 0, 3);
  etichetta(QStringLiteral("Lb_Turno2"), QStringLiteral("Entrata  Uscita"), 0, 4);
  etichetta(QStringLiteral("Lb_Ore2"), QStringLiteral("hh:mm"), 0, 6);
  for (int d = 1; d <= 7; ++d) {
    totali.add(add<platform::Label>(
        {.name = QStringLiteral("T_Ore"), .index = d + 7, .frame = &Frm_Settimana, .grid = {.row = d, .column = 3}}));
    totali.add(add<platform::Label>(
        {.name = QStringLiteral("T_Ore"), .index = d, .frame = &Frm_Settimana, .grid = {.row = d, .column = 6}}));
  }
  etichetta(QStringLiteral("Lb_Tot1"), QStringLiteral("Tot. 1° Turno"), 8, 2);
  totali.add(add<platform::Label>(
      {.name = QStringLiteral("T_Ore"), .index = 15, .frame = &Frm_Settimana, .grid = {.row = 8, .column = 3}}));
  etichetta(QStringLiteral("Lb_Tot2"), QStringLiteral("Tot. 2° Turno"), 8, 5);
  totali.add(add<platform::Label>(
      {.name = QStringLiteral("T_Ore"), .index = 0, .frame = &Frm_Settimana, .grid = {.row = 8, .column = 6}}));
  return totali;
}

platform::ControlArray<platform::Label> QVOrTpOr::grigliaGiorni() {
  platform::ControlArray<platform::Label> giorni;
  for (int d = 1; d <= 7; ++d)
    giorni.add(add<platform::Label>({.name = QStringLiteral("gg_set"),
                                     .index = d,
                                     .frame = &Frm_Settimana,
                                     .caption = Nome_Giorno(d),
                                     .grid = {.row = d, .column = 0}}));
  return giorni;
}

void QVOrTpOr::collegaEventi() {
  Cod.onGotFocus = [this] {
    Cod.selectAll();
    Sc = Sede_Scelta();
  };
  Cod.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
  Cod.onKeyDown = [this](int& codice, int) {
    if (codice == platform::keys::F6) listaModuli();
  };
  Cod.onLostFocus = [this] { lasciaCodice(); };
  Cod_Op.onClick = [this] { listaModuli(); };
  Desc.onGotFocus = [this] { Desc.selectAll(); };
  Desc.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Desc.onLostFocus = [this] { Desc.setText(Desc.text().trimmed()); };
  for (const int i : Ora.indexes()) {
    platform::TextBox& cella = Ora(i);
    cella.onGotFocus = [&cella] {
      cella.setText(QString(cella.text()).remove(QLatin1Char(':')));
      cella.selectAll();
    };
    cella.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
    cella.onLostFocus = [this, i] { lasciaOra(i); };
  }
  Contr_su_or_medio.onClick = [this] { flessibile(); };
  Salva.onClick = [this] { tastoSalva(); };
  Rimuovi.onClick = [this] { tastoRimuovi(); };
}

void QVOrTpOr::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // Before the database 0, from its opening on 1.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Cod_Area_Presenze;
    g.Cod_Programma = Cod_Programma_Presenze;
    shell::leggi_Parametri_Generali(ambiente_);
    Cornice.Valori_Iniziali();
    passo = 1;
    Crea_Tabelle_Orario(ambiente_);
    const Scuole_Istituto scuole = Leggi_Scuole_Istituto(ambiente_, g.Scuola_Selezionata);
    for (const QString& riga : scuole.righe) Scuola_Sel.addItem(riga);
    Imposta_Codici_Scuola(g, scuole);
    if (scuole.indice >= 0) Scuola_Sel.setListIndex(scuole.indice);
    Sc = Sede_Scelta();
    Cornice.Imposta_Stampante();
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

QString QVOrTpOr::Sede_Scelta() const {
  return Scuola_Sel.text().left(4);
}

// ---- The module on screen ---------------------------------------------------------------------

Settimana_Modulo QVOrTpOr::Settimana() const {
  Settimana_Modulo s;
  for (int i = 0; i <= 28; ++i) s.Ora[std::size_t(i)] = Ora(i).text();
  for (int i = 0; i <= 15; ++i) s.T_Ore[std::size_t(i)] = T_Ore(i).caption();
  s.Blocco_Entrata = Blocco_EU(0).isTicked();
  s.Blocco_Uscita = Blocco_EU(1).isTicked();
  s.Flessibile = Contr_su_or_medio.isTicked();
  return s;
}

void QVOrTpOr::mostra(const Settimana_Modulo& s) {
  for (int i = 0; i <= 28; ++i) Ora(i).setText(s.Ora[std::size_t(i)]);
  for (int i = 0; i <= 15; ++i) T_Ore(i).setCaption(s.T_Ore[std::size_t(i)]);
}

void QVOrTpOr::flessibile() {
  const bool si = Contr_su_or_medio.isTicked();
  Ora(0).setVisible(si);
  Lm_Media.setVisible(si);
  if (si) {
    Blocco_EU(0).setValue(0);
    Blocco_EU(1).setValue(0);
  }
  Blocco_EU(0).setEnabled(!si);
  Blocco_EU(1).setEnabled(!si);
}

void QVOrTpOr::Visualizza_Rec(int& notFound, int modulo) {
  Settimana_Modulo s;
  QString descrizione;
  if (!Leggi_Modulo(ambiente_, Sc, modulo, s, &descrizione)) {
    Desc.setText(QString());
    notFound = 1;
    return;
  }
  Desc.setText(descrizione);
  Blocco_EU(0).setValue(s.Blocco_Entrata ? 1 : 0);
  Blocco_EU(1).setValue(s.Blocco_Uscita ? 1 : 0);
  mostra(s);
  // A change of the flexible box applies its rule to the block boxes.
  Contr_su_or_medio.setValue(s.Flessibile ? 1 : 0);
  flessibile();
  notFound = 0;
}

void QVOrTpOr::Azzera_Campi() {
  Cod.setText(QString());
  Desc.setText(QString());
  if (Contr_su_or_medio.isTicked()) {
    Contr_su_or_medio.setValue(0);
    flessibile();
  }
  Settimana_Modulo s;
  s.azzera();
  mostra(s);
  Blocco_EU(0).setValue(0);
  Blocco_EU(1).setValue(0);
}

void QVOrTpOr::lasciaCodice() {
  Cod.setText(Cod.text().trimmed());
  Ok_Esiste = 0;
  setStatusText(QString());
  if (Cod.text().isEmpty()) {
    Azzera_Campi();
    return;
  }
  int notFound = 0;
  try {
    Visualizza_Rec(notFound, int(shell::Valore_Iniziale(Cod.text())));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Visualizza_Rec"), e);
    return;
  }
  if (notFound == 0) {
    Ok_Esiste = 1;
    Desc.setFocus();
    Cod.setEnabled(false);
    Rimuovi.setEnabled(true);
  } else {
    Rimuovi.setEnabled(false);
  }
}

void QVOrTpOr::lasciaOra(int i) {
  platform::TextBox& cella = Ora(i);
  cella.setText(cella.text().trimmed());
  if (i == 0) return;
  cella.setText(Orario_Digitato(cella.text()));
  if (!cellaUscita(i)) return;
  cella.setText(Uscita_Contro_Entrata(Ora(i - 7).text(), cella.text()));
  Settimana_Modulo s = Settimana();
  Calcola_Ore(s, i <= 14 ? i - 7 : i - 21);
  for (int t = 0; t <= 15; ++t) T_Ore(t).setCaption(s.T_Ore[std::size_t(t)]);
}

void QVOrTpOr::listaModuli() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("2");
  g.Valore_Lista = Sede_Scelta().leftJustified(10);
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  if (g.Valore_Lista.isEmpty()) return;
  Cod.setText(numeroModuloDellaRiga(g.Valore_Lista));
  Sc = Sede_Scelta();
  int notFound = 0;
  try {
    Visualizza_Rec(notFound, int(shell::Valore_Iniziale(Cod.text())));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Visualizza_Rec"), e);
  }
  tab();
}

// ---- Save and delete --------------------------------------------------------------------------

void QVOrTpOr::Controlla_e_Salva(int& esito) {
  // The totals as the times on screen give them, whatever cell was left last.
  Settimana_Modulo s = Settimana();
  for (int d = 1; d <= 7; ++d) Calcola_Ore(s, d);
  for (int t = 0; t <= 15; ++t) T_Ore(t).setCaption(s.T_Ore[std::size_t(t)]);
  const Rifiuto_Modulo rifiuto = Controlla_Modulo(s, Cod.text(), Desc.text());
  if (rifiuto.esito != 0) {
    host().messageBox(rifiuto.messaggio, platform::mb::Information, caption());
    esito = rifiuto.esito;
    if (rifiuto.cella >= 0) Ora(rifiuto.cella).setFocus();
    else if (esito == 1) Cod.setFocus();
    else Desc.setFocus();
    return;
  }
  const int modulo = int(shell::Valore_Iniziale(Cod.text()));
  if (!Scrivi_Modulo(ambiente_, Sc, modulo, Desc.text().trimmed(), s)) {
    // The module stays on screen, its number open again.
    esito = 0;
    return;
  }
  Azzera_Campi();
  Ok_Esiste = 0;
  esito = 1;
}

void QVOrTpOr::tastoSalva() {
  Sc = Sede_Scelta();
  int esito = 0;
  Controlla_e_Salva(esito);
  Cod.setEnabled(true);
  if (esito == 1 && !Cod.hasFocus()) Cod.setFocus();
}

void QVOrTpOr::tastoRimuovi() {
  Sc = Sede_Scelta();
  const int modulo = int(shell::Valore_Iniziale(Cod.text()));
  if (modulo == 0) {
    Cod.setEnabled(true);
    Cod.setFocus();
    return;
  }
  if (host().messageBox(Domanda_Cancellazione, platform::mb::YesNo, caption()) != platform::mb::Yes) return;
  const Esito_Cancellazione esito = Cancella_Modulo(ambiente_, Sc, modulo);
  Cod.setEnabled(true);
  if (esito == Esito_Cancellazione::Cancellato) {
    Azzera_Campi();
    Ok_Esiste = 0;
    Rimuovi.setEnabled(false);
  }
  Cod.setFocus();
}

}  // namespace attendance
