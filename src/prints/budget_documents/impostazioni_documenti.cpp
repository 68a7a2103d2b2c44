/*
 * Supplies what the document window needs before a run: paths and names from the ini files, the
 * list of templates in a folder, and the saved selections of each mode. Values come from a shared
 * or a local ini file, and a failed read is reported without stopping the rest. The mode picks
 * both the ini section and the default selections, which are written out when the section yields
 * no entries.
 */
#include "prints/budget_documents/impostazioni_documenti.h"

#include "documents/nomi.h"
#include "output/documenti_form.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

namespace prints::budget_documents {

namespace {

const QString Ambiente_Ini = QStringLiteral("AMBIENTE");

}  // namespace

Impostazioni_Documenti Leggi_Par_Fl_Prg_D(platform::Ambiente& ambiente) {
  Impostazioni_Documenti imp;
  const QString condiviso = shell::File_Ini_Condiviso(ambiente);
  const QString locale = shell::File_Ini_Locale(ambiente);
  // Ties each field to its key and its file. The pointers lead into `imp`, so it has to stay in
  // place until the loop ends. A new setting needs only a new row here.
  const struct {
    QString* valore;
    const char* chiave;
    bool condivisa;
  } chiavi[] = {
      {&imp.Editor_Rtf, "Editor_Rtf", false},
      {&imp.Path_Testi, "Path_Img_Bil", true},
      {&imp.Path_File_Rtf, "Path_File_Bil", true},
      {&imp.Vet_Ambito[0], "Ambito_Territoriale", true},
      {&imp.Vet_Ambito[1], "Rappresentante_1", true},
      {&imp.Vet_Ambito[2], "Rappresentante_2", true},
      {&imp.Vet_Ambito[3], "Rappresentante_3", true},
  };
  for (const auto& c : chiavi) {
    // The try is inside the loop so that one failed key leaves only its own field at the default;
    // the remaining keys are still read.
    try {
      *c.valore = shell::Leggi_Ini(QString::fromLatin1(c.chiave), QString(), Ambiente_Ini,
                                   c.condivisa ? condiviso : locale);
    } catch (const platform::Errore& e) {
      ambiente.host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                                 QStringLiteral(" in leggi_Par_FlPrg_D"));
    }
  }
  return imp;
}

// The list starts with an empty entry, so the first template has index 1. If the folder cannot be
// read, the error is shown and the list holds just that entry.
QStringList Leggi_Lista_Testi(platform::Ambiente& ambiente, const QString& cartella, const QString& scelto,
                              int& indice) {
  QStringList lista{QString()};
  indice = -1;
  try {
    if (!cartella.isEmpty()) lista << documents::Lista_Modelli(cartella, true);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Lista_Testi"), e);
  }
  if (!scelto.isEmpty()) {
    const qsizetype i = lista.indexOf(scelto);
    // Index 0 is the empty entry and is not accepted as a choice. A name that is no longer in the
    // folder leaves `indice` at -1.
    if (i > 0) indice = int(i);
  }
  return lista;
}

// These texts are the section names inside the ini file: changing one would leave the selections
// already saved under it unread. Any mode other than "M" takes the second.
QString Sezione_Selezioni(const QString& modo) {
  return modo == QLatin1String("M") ? QStringLiteral("SELEZIONI SU MANDATI DI PAGAMENTO")
                                    : QStringLiteral("SELEZIONI SU STAMPE DOCUMENTI BILANCIO");
}

QStringList Selezioni_Predefinite(const QString& modo) {
  if (modo == QLatin1String("M"))
    return {Valore_Selezione(QStringLiteral("Bollettino Mod. CH 8 bis"), QStringLiteral("CH8Bis.rtf")),
            Valore_Selezione(QStringLiteral("Bollettino Mod. CH 8 Ter"), QStringLiteral("CH8Ter.rtf")),
            Valore_Selezione(QStringLiteral("Determina Capo Istituto per acquisto merce"),
                             QStringLiteral("Dec_Acq_No_Consip.rtf")),
            Valore_Selezione(QStringLiteral("Lista Parametri stampabili su documenti"), QStringLiteral("ParStMan.rtf"))};
  return {Valore_Selezione(QStringLiteral("Analisi Programma Annuale"), QStringLiteral("AnalisiProgrammaAnnuale.rtf")),
          Valore_Selezione(QStringLiteral("Verifica di Cassa"), QStringLiteral("VerificadiCassa.rtf")),
          Valore_Selezione(QStringLiteral("Verifica Amministrativo Contabile"),
                           QStringLiteral("VerificaAmministrativo-Contabile.rtf")),
          Valore_Selezione(QStringLiteral("Analisi Conto Consuntivo"), QStringLiteral("AnalisiContoConsuntivo.rtf"))};
}

// Builds the text as it is stored, such as "|Verifica di Cassa|VerificadiCassa.rtf|||||0|". The
// bar separates the fields, so neither argument may contain one, and the number of bars must stay
// the same.
QString Valore_Selezione(const QString& descrizione, const QString& modello) {
  return QLatin1Char('|') + descrizione + QLatin1Char('|') + modello + QStringLiteral("|||||0|");
}

// Reads the section and, when it holds nothing, writes the defaults and reads it again, so the
// list given back matches the file. A section emptied by hand is therefore filled again at the
// next call.
int Leggi_Selezioni_Documenti(platform::Ambiente& ambiente, const QString& fileIni, const QString& modo,
                              output::Elenco_Stampe_Salvate& Stampe_Salvate) {
  const QString sezione = Sezione_Selezioni(modo);
  int letti = output::Leggi_Stampe_Salvate(fileIni, sezione, Stampe_Salvate);
  if (letti == 0) {
    const QStringList predefinite = Selezioni_Predefinite(modo);
    // Stops at the first write that fails, so that one fault is not repeated for each default; the
    // second read then returns the entries that were stored.
    for (int i = 0; i < predefinite.size(); ++i)
      if (!output::Scrive_Stampa_Salvata(ambiente, fileIni, sezione, i, predefinite.at(i))) break;
    letti = output::Leggi_Stampe_Salvate(fileIni, sezione, Stampe_Salvate);
  }
  return letti;
}

QString Controlla_Nome_Testo(const QString& nome) {
  return output::Messaggio_Nome_Modello(nome, Testo_Estensione_Rtf);
}

}  // namespace prints::budget_documents
