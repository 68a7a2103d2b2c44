/*
 * Holds the table of menu entries and carries out the one chosen. The table is built once, sorted,
 * and then only read; forms are registered separately by code, and an entry that opens a form is
 * enabled only when a registered form serves its run mode. Esegui checks the entry again, sends it
 * to Apri_Form or to its action, and turns failures into messages. Apri_Form passes the rights
 * gate, then brings forward a window already open with the same code and mode, or creates a new
 * one and restores Globali if that one does not stay open.
 */
#include "shell/menu.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/form.h"
#include "shell/avvio.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/messaggi.h"
#include "shell/utenti.h"

#include <algorithm>

namespace shell {

namespace {

// These strings are also the keys that tie an entry to its menu: Menu_Barra, the sort and
// Voci_Del_Menu compare them whole, "&" included. Entries must therefore use the constants and not
// retype the text.
const QString kAlunni = QStringLiteral("&ALUNNI");
const QString kPersonale = QStringLiteral("&PERSONALE");
const QString kRetribuzioni = QStringLiteral("&RETRIBUZIONI");
const QString kBilancio = QStringLiteral("&BILANCIO");
const QString kMagazzino = QStringLiteral("&MAGAZZINO");
const QString kPresenze = QStringLiteral("PR&ESENZE");
const QString kImportExport = QStringLiteral("&IMPORT/EXPORT");
const QString kUtilita = QStringLiteral("&UTILITA'");
const QString kUscita = QStringLiteral("U&SCITA");

// Builds an entry that opens a form. The pair (gruppo, voce) is the right that Funzioni_Comuni
// tests, and several entries may share it, as the first two of the table share (1, 1); modo must
// be one of the modes the form is registered with, or the entry stays disabled.
Voce_Menu F(const QString& menu, const char* caption, int gruppo, int voce, const char* modo,
            const char* form, const char* titolo, const char* file) {
  return {menu,
          QString::fromUtf8(caption),
          gruppo,
          voce,
          QString::fromUtf8(modo),
          QString::fromUtf8(form),
          QString::fromUtf8(titolo),
          QString::fromUtf8(file),
          Azione_Voce::Form};
}

// Builds an entry that runs an action without a form. Its group 0 lies outside the rights string,
// where Ha_Diritto gives false for everyone, so such an entry must not be sent through
// Funzioni_Comuni.
Voce_Menu A(const QString& menu, const char* caption, Azione_Voce azione) {
  return {menu, QString::fromUtf8(caption), 0, 0, {}, {}, {}, {}, azione};
}

// The entries in the order the features list them; the table sorts them into their menus.
std::vector<Voce_Menu> Voci() {
  return {
      F(kAlunni, "&Stampe Parametriche Area Alunni", 1, 1, "E", "QVALSTAL",
        "[Gestione Stampe Parametriche da Alunni]", "QVALSTAL.PDF"),
      F(kAlunni, "Stampa &Documenti Scolastici", 1, 1, "D", "QVALSTAL",
        "[Gestione Stampe Parametriche da Alunni]", "QVALSTDO.PDF"),
      F(kImportExport, "Import &Studenti da SIDI Alunni", 1, 2, "D", "QVALIMPO", "[IMPORT ALUNNI DA SIDI]",
        "QVALIMPO.PDF"),
      F(kImportExport, "Import Export Studenti &Tutori e Curricolo", 1, 2, "", "QVALIMEX",
        "[IMPORT/EXPORT ALUNNI DA VOVED]", "QVALIMEX.PDF"),
      F(kImportExport, "Export &Valutazioni Finali Studenti", 1, 2, "D", "QVALEXVA",
        "[EXPORT VALUTAZIONI ALUNNI]", "QVALEXVA.PDF"),
      F(kImportExport, "Export &Alunni per Scrutini OffLine ", 1, 2, "E", "QVALIEVO",
        "[IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE]", "QVALIEVO.PDF"),
      F(kImportExport, "Import Votazioni da Scrutini &OffLine", 1, 2, "I", "QVALIEVO",
        "[IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE]", "QVALIEVO.PDF"),
      F(kImportExport, "Import Votazioni da Reg.&Elettronico", 1, 2, "S", "QVALIEVO",
        "[IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE]", "QVALIEVO.PDF"),
      F(kAlunni, "Import Libri da AIE e Stampa &Cedole Librarie ", 1, 3, "", "QVLISTLI",
        "[Gestione Stampa Cedole Librarie]", "QVLISTLI.PDF"),

      F(kPersonale, "&Stampe Parametriche da Personale", 2, 1, "", "QVDISTDI",
        "[Gestione Stampe Parametriche da Personale]", "QVDISTDI.PDF"),
      F(kPersonale, "Stampa &Documenti da Personale", 2, 2, "", "QVDISTDO", "[Stampa Documenti da Personale]",
        "QVDISTDO.PDF"),
      F(kImportExport, "Import Export &Personale Assenze e Servizi", 2, 3, "", "QVDIIMPO",
        "[IMPORT/EXPORT PERSONALE DA VOVED]", "QVDIIMPO.PDF"),

      F(kBilancio, "Stampe Parametriche da &Entrate di Bilancio", 3, 1, "E", "QVBISTMA",
        "[Gestione Stampe Parametriche da Bilancio]", "QVBISTMA.PDF"),
      F(kBilancio, "Stampe Parametriche da &Uscite di Bilancio", 3, 2, "U", "QVBISTMA",
        "[Gestione Stampe Parametriche da Bilancio]", "QVBISTMA.PDF"),
      F(kBilancio, "Stampa &Documenti da Bilancio", 3, 3, "D", "QVBISTMA",
        "[Gestione Stampe Parametriche da Bilancio]", "QVBISTDO.PDF"),
      F(kBilancio, "Stampa Distinte di &versamento e altri Documenti", 3, 4, "M", "QVBISTMA",
        "[Gestione Stampe Parametriche da Bilancio]", "QVBISTCC.PDF"),
      F(kBilancio, "&Generazione Collegamenti Ritenute/Conti", 3, 5, "", "QVBISTBI",
        "[Creazione Collegamenti Ritenute/Conti]", "QVBISTBI.PDF"),

      F(kRetribuzioni, "&Stampe Parametriche Area Retribuzioni", 4, 1, "", "QVSTSTST",
        "[STAMPE PARAMETRICHE DA AREA RETRIBUZIONI]", "QVSTSTST.PDF"),
      F(kRetribuzioni, "Gestione &Liquidazioni Compensi Accessori su Cedolino Unico", 4, 1, "A", "QVSTGECU",
        "[GESTIONE TABELLE DI LIQUIDAZIONI COMPENSI ACCESSORI SU CEDOLINO UNICO]", "QVSTGECU.pdf"),
      F(kRetribuzioni, "Gestione Liquidazione Stipendi Suppl.&Temp. su Cedolino Unico", 4, 1, "S", "QVSTGECU",
        "[GESTIONE TABELLE DI LIQUIDAZIONI DEGLI STIPENDI SU CEDOLINO UNICO]", "QVSTGECU.pdf"),
      F(kRetribuzioni, "Gestione &Finanziamenti dei Compensi Accessori su Cedolino Unico", 4, 1, "A",
        "QVSTFICU", "[Gestione Finanziamenti dei Compensi Accessori su Cedolino Unico]", "QVSTFICU.pdf"),
      F(kRetribuzioni, "Gestione Finanziamenti degli Sti&pendi su Cedolino Unico", 4, 1, "S", "QVSTFICU",
        "[Gestione Finanziamenti degli Stipendi su Cedolino Unico]", "QVSTFICU.pdf"),
      F(kRetribuzioni, "Stampa &Modelli Disoccupazione", 4, 2, "", "QVSTSTDS",
        "[DICHIARAZIONE PER INDENNITA' DI DISOCCUPAZIONE]", "QVSTSTDS.PDF"),
      F(kRetribuzioni, "&Generazione Denunce Mensili UniEmens INPS e DMA INPDAP", 4, 3, "", "QVSTDM10",
        "[GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10]", "QVSTDM10.PDF"),
      F(kRetribuzioni, "Generazione DMA &Compensi Accessori", 4, 3, "", "QVST_DMA",
        "[GENERAZIONE RILEVAZIONE DMA DA COMPENSI ACCESSORI]", "QVSTDM10.PDF"),
      F(kRetribuzioni, "Gestione Modello &770 Semplificato", 4, 4, "", "QVSTM770",
        "[Gestione Mod. 770 Semplificato]", "QVSTM770.PDF"),
      F(kRetribuzioni, "Generazione &Dettagli TFR", 4, 5, "", "SCSTGTFR", "[Generazione Scritture per TFR]",
        "QVSTGTFR.PDF"),
      F(kRetribuzioni, "Stampa Prospetto Liquidazioni e &Ritenute (ex Espor Liquidazioni Sidi bilancio)", 4,
        5, "X", "QVSTEXLI", "[STAMPA PROSPETTO LIQUIDAZIONI E RITENUTE]", "QVSTEXLI.pdf"),
      F(kRetribuzioni, "&Esportazione Competenze Accessorie verso SPT (ex PRE1996)", 4, 5, "P", "QVSTEXLI",
        "[GENERAZIONE FILE COMPETENZE ACCESSORIE FUORI SISTEMA]", "QVSTEXLI.pdf"),
      F(kRetribuzioni, "Stampa Modello M per C&onsuntivo", 4, 5, "M", "QVSTEXLI",
        "[STAMPA MODELLO M PER CONSUNTIVO]", "QVSTEXLI.pdf"),

      F(kMagazzino, "&Stampe Parametriche da Magazzino", 5, 1, "", "QVMASTMA",
        "[Gestione Stampe Parametriche da Magazzino]", "QVMASTMA.PDF"),
      F(kMagazzino, "Stampe Parametriche da &Inventario", 5, 2, "", "QVMASTIN",
        "[Gestione Stampe Parametriche da Inventario]", "QVMASTIN.PDF"),
      F(kMagazzino, "&Rivalutazione dei Beni", 5, 3, "", "QVMARIIN",
        "[Gestione Rivalutazione Beni dell'Inventario]", "QVMARIIN.PDF"),
      F(kImportExport, "Export &Inventario verso Sidi", 5, 4, "", "QVMAEXIN",
        "[EXPORT INVENTARIO VERSO SIDI]", "QVMAEXIN.PDF"),

      F(kUtilita, "&Esecuzione comandi SQL", 6, 4, "0", "QVCMDSQL", "[Esecuzione Comandi Sql]",
        "QVCMDSQL.PDF"),
      F(kUtilita, "&Associazione Progetti/Attività a Reversali", 6, 4, "1", "QVCMDSQL",
        "[Esecuzione Comandi Sql]", "QVCMDSQL.PDF"),
      F(kBilancio, "Sostituzione Caratteri su File &XML", 6, 4, "1", "Ctrl_Xml",
        "[Sostituzione caratteri non ammessi su file XML]", "Ctrl_Xml.PDF"),
      F(kUtilita, "Calcolo Codici &IBAN BBAN", 6, 5, "", "QVIBIBAN", "[Genera Codici IBAN BIBAN]",
        "QVIBIBAN.PDF"),

      F(kPresenze, "Stampa &Fogli di Presenza del Personale", 7, 1, "", "QVORSTFP",
        "[Stampa Fogli di Presenza del Personale]", "QVORSTFP.PDF"),
      F(kPresenze, "&Associazione Moduli Orari e N.ro Badge a Dipendenti", 7, 3, "0", "QVORGEOR",
        "[GESTIONE ORARI DIPENDENTI]", "QVORGEOR.pdf"),
      F(kPresenze, "&Creazione Flusso Dati Verso i Terminali", 7, 3, "1", "QVORGEOR",
        "[GESTIONE ORARI DIPENDENTI]", "QVORGEOR.pdf"),
      F(kPresenze, "Gestione Tabella &Moduli Orari", 7, 4, "", "QVOrTpOr", "[Tabella Moduli Orari ]",
        "QVORTPOR.pdf"),
      F(kPresenze, "Gestione Tabella &Giustificativi", 7, 5, "", "QVORTPRE",
        "[Tabella dei Giustificativi (Tipi di Permesso)]", "QVORTPRE.pdf"),
      F(kPresenze, "Gestione Tabella &Sedi dei Terminali", 7, 5, "", "QVORSEDI",
        "[Tabella Sedi Terminali di Rilevazione Presenze]", "QVORSEDI.pdf"),
      F(kPresenze, "Pa&rametri Gestione Presenze", 7, 5, "", "ParStFp",
        "[Parametri Gestione Fogli Presenza del Personale]", "ParStFp.PDF"),
      F(kPresenze, "Gestione &Timbrature", 7, 6, "", "QVORGELB", "[GESTIONE TIMBRATURE]", "QVORGELB.pdf"),
      F(kPresenze, "Gestione &Permessi e Lavoro Straordinario", 7, 2, "", "QVORGECD",
        "[GESTIONE DEBITI/CREDITI DI LAVORO]", "QVORGECD.pdf"),

      A(kUtilita, "&Cambia Utente", Azione_Voce::Cambia_Utente),
      A(kUtilita, "Gestione Utenti e &Diritti", Azione_Voce::Gestione_Utenti),
      A(kUscita, "U&SCITA", Azione_Voce::Uscita),
  };
}

std::vector<Voce_Menu> Tabella_Ordinata() {
  std::vector<Voce_Menu> voci = Voci();
  const QStringList& barra = Menu_Barra();
  // The entries that pass no gate close their menu.
  const auto chiave = [&barra](const Voce_Menu& v) {
    // The key is menu, group, item. Group 0 becomes 1000 to fall after the real groups: in
    // UTILITA' the entries of (6, 4) and (6, 5) come before those with (1000, 0). The PRESENZE
    // entry with right (7, 2), listed last among its group above, moves up to second place. A menu
    // absent from the bar would get index -1 and sort ahead of the rest.
    return std::make_tuple(barra.indexOf(v.menu), v.gruppo == 0 ? 1000 : v.gruppo, v.voce);
  };
  // Entries that share a right have equal keys within a menu, and only a stable sort keeps them in
  // the order written above: the three with (7, 5) stay as Giustificativi, Sedi, Parametri.
  std::stable_sort(voci.begin(), voci.end(),
                   [&chiave](const Voce_Menu& a, const Voce_Menu& b) { return chiave(a) < chiave(b); });
  return voci;
}

// The captions of the entries that share a right, as the menu shows them.
QStringList Voci_Del_Diritto_Menu(int gruppo, int voce) {
  // The menu plays no part in the match: right (6, 4) gathers the XML entry of BILANCIO and then
  // the two QVCMDSQL entries of UTILITA'. A pair that no entry uses gives an empty list.
  QStringList captions;
  for (const Voce_Menu& v : Tabella_Menu())
    if (v.gruppo == gruppo && v.voce == voce)
      captions << QString(v.caption).remove(QLatin1Char('&')).trimmed();
  return captions;
}

}  // namespace

const QStringList& Menu_Barra() {
  // The position in this list is the first sort key of the table, so moving a name here also moves
  // its entries there.
  static const QStringList barra{kAlunni,   kPersonale,    kRetribuzioni, kBilancio, kMagazzino,
                                 kPresenze, kImportExport, kUtilita,      kUscita};
  return barra;
}

const std::vector<Voce_Menu>& Tabella_Menu() {
  // Built at the first call and kept unchanged for the rest of the run, so pointers to its entries
  // stay valid after they are handed out.
  static const std::vector<Voce_Menu> tabella = Tabella_Ordinata();
  return tabella;
}

std::vector<const Voce_Menu*> Voci_Del_Menu(const QString& menu) {
  // The pointers lead to the table's own entries, not to copies, and follow its order. An unknown
  // menu gives an empty list.
  std::vector<const Voce_Menu*> voci;
  for (const Voce_Menu& v : Tabella_Menu())
    if (v.menu == menu) voci.push_back(&v);
  return voci;
}

Menu_Principale::Menu_Principale(platform::Ambiente& ambiente) : ambiente_(ambiente) {}

void Menu_Principale::Registra_Form(const QString& codice, const QStringList& modi, Fabbrica_Form fabbrica) {
  // Registering a code again replaces its modes and factory and keeps its place in the list. Case
  // is ignored, so "QVOrTpOr" and "QVORTPOR" are one form.
  for (Registrato& r : registrati_) {
    if (r.codice.compare(codice, Qt::CaseInsensitive) == 0) {
      r.modi = modi;
      r.fabbrica = std::move(fabbrica);
      return;
    }
  }
  registrati_.push_back({codice, modi, std::move(fabbrica)});
}

const Menu_Principale::Registrato* Menu_Principale::Registrazione(const QString& codice) const {
  // A registration with an empty factory counts as none, so registering a code again with an empty
  // one withdraws the form. The pointer leads into registrati_ and should not be kept across a
  // call to Registra_Form, which can change the list.
  for (const Registrato& r : registrati_)
    if (r.codice.compare(codice, Qt::CaseInsensitive) == 0 && r.fabbrica) return &r;
  return nullptr;
}

QStringList Menu_Principale::Form_Registrati() const {
  QStringList codici;
  for (const Registrato& r : registrati_)
    if (r.fabbrica) codici << r.codice;
  return codici;
}

bool Menu_Principale::Form_Registrato(const QString& codice) const {
  return Registrazione(codice) != nullptr;
}

bool Menu_Principale::Modo_Servito(const QString& codice, const QString& modo) const {
  const Registrato* r = Registrazione(codice);
  // The mode must match exactly, case included. An empty mode is a value like the others: an entry
  // with modo "" is served only if the registered list holds an empty string.
  return r != nullptr && r->modi.contains(modo);
}

bool Menu_Principale::Abilitata(const Voce_Menu& voce) const {
  switch (voce.azione) {
    case Azione_Voce::Form: return Modo_Servito(voce.form, voce.modo);
    case Azione_Voce::Cambia_Utente:
    case Azione_Voce::Gestione_Utenti:
    case Azione_Voce::Uscita: return true;
  }
  // Reached only for a value outside the actions listed, which stays disabled. With no default
  // label in the switch, a compiler can warn about a new action that has no case.
  return false;
}

bool Menu_Principale::Visibile(const Voce_Menu& voce) const {
  // Only user management depends on who is logged in. The test below is against 0 and not for 1,
  // because after a refusal (state 2) the administrator is still logged in.
  if (voce.azione != Azione_Voce::Gestione_Utenti) return true;
  const Globali& g = globali(ambiente_);
  return g.Stato_Login != 0 && g.Utente.compare(Utente_Amministratore, Qt::CaseInsensitive) == 0;
}

void Menu_Principale::Esegui(const Voce_Menu& voce) {
  // Checked again when the entry is chosen, since the login or the registrations may have changed
  // after the entry was shown.
  if (!Abilitata(voce) || !Visibile(voce)) return;
  // Only a failure of the start-up ends the program: whatever a menu entry meets is told, and the
  // program goes on.
  try {
    switch (voce.azione) {
      case Azione_Voce::Form: Apri_Form(voce); return;
      case Azione_Voce::Cambia_Utente: Cambia_Utente(ambiente_); return;
      case Azione_Voce::Gestione_Utenti: {
        Utenti dialogo(ambiente_, Voci_Del_Diritto_Menu);
        ambiente_.host().showModal(dialogo);
        return;
      }
      case Azione_Voce::Uscita:
        // The closing function is called only after the person has confirmed, and only if one has
        // been set; an empty std::function would throw when called.
        if (Conferma_Uscita(ambiente_) && chiudi_) chiudi_();
        return;
    }
  } catch (const Fine_Programma&) {
    // The form has told the person why it cannot go on.
  } catch (const platform::Errore& e) {
    ambiente_.host().messageBox(Testo_Errore_Lettura_Form(e.numero(), e.descrizione()),
                                platform::mb::Critical);
  } catch (const std::exception& e) {
    // Such an exception has no number of its own, so its text is shown under Errore_Interno. A
    // type that none of the three handlers names goes on to the caller.
    ambiente_.host().messageBox(Testo_Errore_Lettura_Form(Errore_Interno, QString::fromUtf8(e.what())),
                                platform::mb::Critical);
  }
}

platform::Form* Menu_Principale::Gia_Aperto(const QString& codice, const QString& modo) {
  // The host destroys a closed form: only the forms it still shows are looked at.
  const std::vector<platform::Form*> aperti = ambiente_.host().openForms();
  // The address alone is not enough: a new form may be given the address of a destroyed one and
  // pass for it, so the name must match too. The order of the two tests matters, because a.form
  // may be dereferenced only once it is known to be among the open forms.
  std::erase_if(aperti_, [&aperti](const Aperto& a) {
    return std::find(aperti.begin(), aperti.end(), a.form) == aperti.end() || a.form->name() != a.nome;
  });
  // The same code in another mode counts as another window: QVBISTMA can be open in mode "E" and
  // in mode "U" at once.
  for (const Aperto& a : aperti_)
    if (a.codice.compare(codice, Qt::CaseInsensitive) == 0 && a.modo == modo) return a.form;
  return nullptr;
}

void Menu_Principale::Apri_Form(const Voce_Menu& voce) {
  // The gate comes before the search for an open window, so a user without the right cannot bring
  // one forward either.
  if (!Funzioni_Comuni(ambiente_, voce.gruppo, voce.voce)) return;
  if (globali(ambiente_).Stato_Login != 1) return;
  if (platform::Form* aperto = Gia_Aperto(voce.form, voce.modo)) {
    ambiente_.host().activateForm(*aperto);
    return;
  }
  const Registrato* registrato = Registrazione(voce.form);
  if (registrato == nullptr) return;
  // A form that does not open leaves the shared values as the windows already open rely on them.
  const Globali prima = globali(ambiente_);
  platform::Form* nuovo = nullptr;
  QString nome;
  // Runs on the normal path and on the failing one, and goes by what the host has open, not by
  // whether something was thrown: a form that threw but is still open is recorded, while one that
  // closed itself during loading is not and has its changes to Globali undone.
  const auto concludi = [&] {
    const std::vector<platform::Form*> aperti = ambiente_.host().openForms();
    // The pointer is only compared here, not followed, because the host may already have destroyed
    // the form.
    if (nuovo != nullptr && std::find(aperti.begin(), aperti.end(), nuovo) != aperti.end()) {
      aperti_.push_back({nuovo, nome, voce.form, voce.modo});
      return;
    }
    Globali& g = globali(ambiente_);
    // Kept out of the restore: if a failed settings write was reported while the form was loading,
    // going back to the old flag would let it be reported a second time.
    const bool segnalato = g.Errore_Scrittura_Ini_Segnalato;
    g = prima;
    g.Errore_Scrittura_Ini_Segnalato = segnalato;
  };
  try {
    std::unique_ptr<platform::Form> form = registrato->fabbrica(ambiente_, voce.modo);
    // A factory that gives nothing counts as a failure. Thrown inside the try, it passes through
    // concludi with nuovo still null, so the shared values are restored and Esegui shows the
    // message.
    if (!form)
      throw platform::Errore(platform::codici::ArgomentoNonValido,
                             QStringLiteral("Il form %1 non è stato creato").arg(voce.form));
    // Pointer and name are taken before showForm, because the move leaves form empty and the host
    // may destroy the form before the call returns.
    nuovo = form.get();
    nome = form->name();
    ambiente_.host().showForm(std::move(form));
  } catch (...) {
    // Restores before the exception goes on, so the shared values are back in place when Esegui
    // shows its message. The bare throw keeps the original type, by which Esegui picks the
    // handler.
    concludi();
    throw;
  }
  concludi();
}

}  // namespace shell
