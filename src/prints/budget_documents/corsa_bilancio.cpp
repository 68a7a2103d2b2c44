/*
 * Produces one document from a template, from checking the request to opening the finished file.
 * The run settles the template and the document name, prepares the school's folder, reads the
 * template's lines, and merges them with the values the resolver supplies. Mode "M" can switch to
 * a variant template and sets the resolver's count of orders before the merge; the other mode
 * writes a log afterwards. Each step that fails before the document is closed ends the run with a
 * result that still says nothing was done.
 */
#include "prints/budget_documents/corsa_bilancio.h"

#include "documents/documento_rtf.h"
#include "documents/fusione.h"
#include "documents/nomi.h"
#include "output/documenti_form.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "prints/budget_documents/risolutore_bilancio.h"
#include "shell/messaggi.h"

#include <QDir>

#include <optional>

namespace prints::budget_documents {

namespace {

const QString Sub_Esamina_Record = QStringLiteral("Esamina_Record");

const QString Testo_Aperto = QStringLiteral("Il documento è aperto. ") + QStringLiteral("\n\r") +
                             QStringLiteral("Occorre chiuderlo per procedere con una nuova elaborazione.");

const QString Testo_Senza_Ordini =
    QStringLiteral("Occorre aver inserito nella lista almeno un Mandato. Impossibile proseguire");

}  // namespace

// The date is cut by position, so day and month must have two digits: "05/03/2024" with
// "VerificadiCassa.rtf" gives "05_03_2024_VerificadiCassa.rtf". Mode "D" ignores both `salva` and
// `ordine`.
QString Nome_Documento_Bilancio(const QString& modo, const QString& dataStampa, bool salva, const QString& ordine,
                                const QString& modello) {
  if (modo == QLatin1String("D")) {
    return dataStampa.mid(0, 2) + QLatin1Char('_') + dataStampa.mid(3, 2) + QLatin1Char('_') + dataStampa.mid(6, 4) +
           QLatin1Char('_') + modello;
  }
  if (!salva) return modello;
  // Five digits at least, zeros in front; a longer number whole, so that the name is its order's.
  QString numero = Numero_Ordine_Scelto(ordine);
  // Spaces go before the padding, otherwise they would count towards the five characters: "  123"
  // becomes "123" and then "00123".
  numero.remove(QLatin1Char(' '));
  numero = numero.rightJustified(5, QLatin1Char('0'));
  return numero + QLatin1Char('_') + modello;
}

// "CH8Bis.rtf" becomes "CH8Bis1.rtf". The caller has to test for the empty result, which is not a
// usable file name.
QString Variante_Modello(const QString& modello) {
  const qsizetype punto = modello.indexOf(QLatin1String(".rtf"));
  if (punto < 0) return {};
  return modello.left(punto) + QStringLiteral("1.rtf");
}

// The dot stays, so "VerificadiCassa.rtf" gives "VerificadiCassa.TXT"; this counts on an extension
// of three letters. The print date is not part of the name, so runs of one template for the same
// school share one log name.
QString Nome_Log(const QString& modello) { return modello.left(modello.size() - 3) + QStringLiteral("TXT"); }

namespace {

// The "~" test comes first, so a template without it gives 0 even when nothing is picked. Blank
// entries are skipped: the picks "12", "" and "15" give 2.
int ricercaOrdiniSuRighe(const QStringList& righe, const QStringList& ordini) {
  if (!documents::Ricerca_Car_Spec(righe, {QStringLiteral("~")})) return 0;
  int scelti = 0;
  for (const QString& ordine : ordini)
    if (!ordine.isEmpty()) ++scelti;
  return scelti == 0 ? 99 : scelti;
}

}  // namespace

// Reads the template itself. Esamina_Record calls the function above instead, because it already
// holds the lines and needs no second read.
int Ricerca_Car_Spec_Su_File(const QString& percorso, const QStringList& ordini) {
  return ricercaOrdiniSuRighe(documents::Righe_Modello(percorso), ordini);
}

// The order of the steps matters: the name depends on the final choice of template, the folder
// must exist before the document is created, and the count of orders must be in the resolver
// before it is asked for a value. `fatto` is set only once the document is closed, so an early
// return leaves it false.
Esito_Documento Esamina_Record(platform::Ambiente& ambiente, const Richiesta_Documento& r,
                               Risolutore_Bilancio& risolutore) {
  Esito_Documento esito;
  platform::Host& host = ambiente.host();
  const bool modoM = r.Modo == QLatin1String("M");
  // The resolver belongs to the caller and may still hold the count of an earlier "M" run.
  if (!modoM) risolutore.Mandati_Per_Documento = 0;

  // A template name with a path would read (and name a document) outside the folders.
  if (!documents::Nome_Modello_Valido(r.Modello)) {
    host.messageBox(QStringLiteral("Il nome del file non deve contenere percorsi"), platform::mb::Exclamation,
                    r.Titolo);
    return esito;
  }
  QString modello = r.Modello;
  QString nome = Nome_Documento_Bilancio(r.Modo, r.Data_Stampa, r.Salva_File, r.Ordine_Corrente, modello);
  // The size of the list counts blank entries too. Ten entries keep the plain template, eleven
  // take the variant.
  if (modoM && r.Ordini_Scelti.size() > 10) {
    const QString variante = Variante_Modello(modello);
    if (variante.isEmpty()) {
      // Without ".rtf" in lower case the plain template is used, after the report.
      shell::Mostra_Errore_Sub(
          ambiente, Sub_Esamina_Record,
          platform::Errore(platform::codici::ArgomentoNonValido,
                           platform::descrizioneErrore(platform::codici::ArgomentoNonValido)));
    } else {
      modello = variante;
      // The name ends with the template's name, so it is built again after the change of template.
      nome = Nome_Documento_Bilancio(r.Modo, r.Data_Stampa, r.Salva_File, r.Ordine_Corrente, modello);
    }
  }

  const QString scuola = r.Scuola.left(4);
  try {
    // The school's code names one folder below the documents folder: a code that is not a plain
    // folder name would write elsewhere.
    if (!documents::Cartella_Valida(scuola))
      throw platform::Errore(platform::codici::ErroreAccessoPercorso,
                             platform::descrizioneErrore(platform::codici::ErroreAccessoPercorso), scuola);
    // An empty documents folder is refused here, since the path would otherwise be relative to the
    // current directory. mkpath also succeeds when the folder already exists.
    if (r.Cartella_Documenti.isEmpty() || !QDir().mkpath(r.Cartella_Documenti + scuola))
      throw platform::Errore(platform::codici::PercorsoNonTrovato,
                             platform::descrizioneErrore(platform::codici::PercorsoNonTrovato),
                             r.Cartella_Documenti + scuola);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, Sub_Esamina_Record, e);
    return esito;
  }
  const QString cartella = r.Cartella_Documenti + scuola + QLatin1Char('/');
  const QString percorsoModello = r.Cartella_Testi + modello;

  // A template that cannot be read (the "1" variant is not there, say) is refused by name: no
  // document.
  std::optional<QStringList> letto = output::Documenti_Form(host, r.Titolo).Leggi_Modello(percorsoModello);
  if (!letto) return esito;
  const QStringList righe = std::move(*letto);
  if (modoM) {
    risolutore.Mandati_Per_Documento = ricercaOrdiniSuRighe(righe, r.Ordini_Scelti);
    // 99 means that the template wants orders and none is picked; stopping here leaves the
    // existing document untouched.
    if (risolutore.Mandati_Per_Documento == 99) {
      host.messageBox(Testo_Senza_Ordini, platform::mb::Information, r.Titolo);
      esito.senza_ordini = true;
      return esito;
    }
  }

  const QString percorso = cartella + nome;
  output::Documenti_Form documenti(host, QString());
  // Comes before the merge, so that a document still open elsewhere stops the run before any value
  // is computed.
  if (!documenti.Attendi_Chiusura(percorso, Testo_Aperto)) return esito;

  try {
    documents::Documento_Rtf documento(percorso, percorsoModello);
    const auto valore = [&risolutore](int codice, int larghezza, const QString& finora) {
      return risolutore.Prepara_Riga_Documenti(codice, larghezza, finora);
    };
    const auto errore = [&host](const QString& messaggio) { host.messageBox(messaggio, platform::mb::Critical); };
    for (const QString& riga : righe) {
      // Lets the window handle its pending events between lines, as the merge can be long.
      host.doEvents();
      // The values are already laid out by the resolver; the merge only escapes them for RTF.
      documento.scrivi_riga(documents::Toglie_Cancelletti(riga, valore, documents::Modello::Rtf, errore));
    }
    // Inside the try on purpose: a failure while closing is reported like one while writing, and
    // `fatto` stays false.
    documento.chiudi();
  } catch (const platform::Errore& e) {
    // Nothing partial is left: an earlier document of the name stays as it was.
    shell::Mostra_Errore_Sub(ambiente, Sub_Esamina_Record, e);
    return esito;
  }
  esito.fatto = true;
  esito.documento = percorso;

  // A log that fails is reported but does not undo the run: `fatto` stays true, `log` stays empty
  // and the document is still opened.
  if (!modoM) {
    const QString log = cartella + Nome_Log(modello);
    try {
      documents::Documento_Rtf file(log);
      for (const QString& riga : risolutore.Ord_Righe()) file.scrivi_riga(riga);
      file.chiudi();
      esito.log = log;
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrivi_File_di_Log"), e);
    }
  }

  output::Documenti_Form apertura(host, r.Titolo);
  apertura.Stampa_File_Rtf(cartella, nome, r.Editor_Rtf);
  return esito;
}

}  // namespace prints::budget_documents
