/*
 * Converts print definitions between their "|"-separated text and a description with its fields,
 * and keeps them under numbered keys of an ini section that several workstations share.
 * Leggi_Stampe_Salvate fills an array with no gaps, and the other functions rely on this by
 * treating the first empty entry as the end. The list and the footer name are built from that
 * array. Verifica_Stampa_esistente reads the section afresh, compares the new definition with each
 * saved one, then asks whether to overwrite, add or do neither. A new definition goes through a
 * write that succeeds only on an empty key, while an agreed overwrite replaces its key outright.
 */
#include "output/definizioni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/lists.h"
#include "platform/ini/ini.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

namespace output {

namespace {

const QChar kBarra = QLatin1Char('|');

QString senzaBarre(QString testo) {
  return testo.remove(kBarra);
}

// Pads with zeros to at least three digits: 7 gives "007" and 200 stays "200".
QString treCifre(int numero) {
  return QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

const QString kMassimo = QStringLiteral("E' stato raggiunto il numero massimo di stampe programmabili.");
const QString kIstruzioni =
    QStringLiteral("Da Start, Esegui,lanciara BrondalReport.ini ed eliminare nel paragrafo");

// Saves a new definition in the first place from `posto` on that is still empty when written, so
// that a print another workstation saved meanwhile is never overwritten; the same definition found
// in a place counts as saved. False when no place is left.
bool Salva_In_Posto_Libero(const QString& fileIni, const QString& sezione, int posto,
                           const QString& definizione) {
  for (; posto < Massimo_Stampe_Salvate; ++posto) {
    // If place 5 was free when read but now holds a different definition, this write changes
    // nothing and the loop goes on to place 6.
    if (platform::ini::writeStringIfEmpty(fileIni, sezione, Chiave_Selezione(posto), definizione))
      return true;
    if (platform::ini::readString(fileIni, sezione, Chiave_Selezione(posto))
            .compare(definizione, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

}  // namespace

Definizione_Stampa Definizione_Stampa::da_Testo(const QString& testo) {
  Definizione_Stampa d;
  if (testo.isEmpty()) return d;
  // Only one leading bar is dropped, so an empty description keeps its position. "|A|x|y|" becomes
  // "A|x|y|" and splits into A, x, y and an empty part left by the closing bar.
  QStringList parti = (testo.startsWith(kBarra) ? testo.mid(1) : testo).split(kBarra);
  // The closing bar's empty part is not a field. A text of just "|" splits into one empty part,
  // which must stay because takeFirst needs an element.
  if (parti.size() > 1 && testo.endsWith(kBarra)) parti.removeLast();
  d.Descrizione = parti.takeFirst();
  d.Campi = parti;
  return d;
}

QString Definizione_Stampa::testo() const {
  QString t = kBarra + senzaBarre(Descrizione) + kBarra;
  // An empty field still adds its bar, so the fields after it keep their positions when da_Testo
  // reads the text back.
  for (const QString& campo : Campi) t += senzaBarre(campo) + kBarra;
  return t;
}

void Tasto_Descrizione_Stampa(int& KeyAscii) {
  if (KeyAscii == '|') KeyAscii = 0;
}

QString Sezione_Selezioni(const QString& parolaArea) {
  return QStringLiteral("SELEZIONI SU STAMPE ") + parolaArea;
}

QString Chiave_Selezione(int posto) {
  return QStringLiteral("Selezione") + treCifre(posto);
}

QString Descrizione_Stampa(const QString& definizione) {
  return Definizione_Stampa::da_Testo(definizione).Descrizione;
}

QString Voce_Stampa_Salvata(int posto, const QString& definizione) {
  // Places count from 0 in the keys but from 1 on screen: "Selezione000" is shown as 001.
  return treCifre(posto + 1) + QStringLiteral(" - ") + Descrizione_Stampa(definizione);
}

void Riempi_Lista_Stampe_Salvate(platform::ComboBox& lista, const Elenco_Stampe_Salvate& Stampe_Salvate) {
  for (int i = 0; i < Massimo_Stampe_Salvate; ++i) {
    const QString& definizione = Stampe_Salvate[std::size_t(i)];
    if (definizione.isEmpty()) break;
    const QString voce = Voce_Stampa_Salvata(i, definizione);
    // Entries already in the list are rewritten in place; addItem is used only once i has reached
    // the list's count.
    if (i < lista.listCount())
      lista.setList(i, voce);
    else
      lista.addItem(voce);
  }
}

QString Stampa_In_Uso(const platform::ComboBox& lista, const Elenco_Stampe_Salvate& Stampe_Salvate,
                      std::span<const QString> Campi_In_Stampa) {
  // Compares at most the first five fields, blanks at the ends aside, so flags or a template name
  // stored after them do not affect the match. value() gives an empty string past the end, so a
  // definition with fewer fields still matches when the remaining printed ones are blank.
  const auto stessiCampi = [&Campi_In_Stampa](const QString& definizione) {
    if (definizione.isEmpty()) return false;
    const QStringList campi = Definizione_Stampa::da_Testo(definizione).Campi;
    for (std::size_t k = 0; k < 5 && k < Campi_In_Stampa.size(); ++k)
      if (campi.value(qsizetype(k)).trimmed() != Campi_In_Stampa[k].trimmed()) return false;
    return true;
  };
  const int scelta = lista.listIndex();
  // The chosen entry is tried before the search, so when two definitions have the same fields the
  // footer names the one the person picked. The range checks come first because the index is
  // negative when nothing is chosen.
  if (scelta >= 0 && scelta < Massimo_Stampe_Salvate && scelta < lista.listCount() &&
      stessiCampi(Stampe_Salvate[std::size_t(scelta)]))
    return lista.list(scelta);
  for (int i = 0; i < Massimo_Stampe_Salvate && !Stampe_Salvate[std::size_t(i)].isEmpty(); ++i)
    if (stessiCampi(Stampe_Salvate[std::size_t(i)]))
      return Voce_Stampa_Salvata(i, Stampe_Salvate[std::size_t(i)]);
  return QString();
}

int Leggi_Stampe_Salvate(const QString& fileIni, const QString& sezione,
                         Elenco_Stampe_Salvate& Stampe_Salvate) {
  // Clears what an earlier, longer reading left, which would otherwise follow the new entries as
  // if still saved.
  Stampe_Salvate.fill(QString());
  QStringList chiavi;
  for (int posto = 0; posto < Massimo_Stampe_Salvate; ++posto) chiavi << Chiave_Selezione(posto);
  // One reading: a definition saved meanwhile by another workstation is in it whole, or not at all.
  const QStringList valori = platform::ini::readStrings(fileIni, sezione, chiavi);
  int letti = 0;
  // The bound is tested before the access: with all 201 places filled, letti reaches 201, one past
  // the last value.
  while (letti < Massimo_Stampe_Salvate && !valori.at(letti).isEmpty()) {
    Stampe_Salvate[std::size_t(letti)] = valori.at(letti);
    ++letti;
  }
  return letti;
}

bool Stampe_Salvate_Esaurite(const Elenco_Stampe_Salvate& Stampe_Salvate) {
  // The last place is enough to check because the array is filled from the start without gaps.
  return !Stampe_Salvate.back().isEmpty();
}

bool Scrive_Stampa_Salvata(platform::Ambiente& ambiente, const QString& fileIni, const QString& sezione,
                           int posto, const QString& definizione) {
  // Replaces whatever the key holds, so it suits a place the person agreed to overwrite, not one
  // believed to be empty.
  return shell::Scrive_Ini(ambiente, sezione, Chiave_Selezione(posto), definizione, fileIni);
}

QString Testo_Stampe_Esaurite(const QString& sezione) {
  return kMassimo + shell::ACapo + kIstruzioni + shell::ACapo + QStringLiteral("[") + sezione +
         QStringLiteral("] le stampe obsolete, rinumerando quelle rimaste.");
}

QString Avviso_Stampe_Esaurite(const QString& sezione) {
  return kMassimo + QStringLiteral(" ") + kIstruzioni + QStringLiteral(" [") + sezione +
         QStringLiteral("] le stampe obsolete");
}

void Verifica_Stampa_esistente(platform::Ambiente& ambiente, int& Annullato, int Modo,
                               const QString& Definizione, const QString& FileIni, const QString& Sezione) {
  // Reset before the mode check, so a 1 left from an earlier call cannot reach the caller.
  Annullato = 0;
  if (Modo != 1) return;
  platform::Host& host = ambiente.host();
  try {
    // The section as the shared file holds it now, not as the window read it: other workstations
    // save their prints into it too.
    Elenco_Stampe_Salvate Stampe_Salvate;
    Leggi_Stampe_Salvate(FileIni, Sezione, Stampe_Salvate);
    const QString descrizione = Descrizione_Stampa(Definizione);
    // The closing bar keeps a short new name from matching a longer saved one.
    const QString inizio = kBarra + descrizione + kBarra;
    int stessa = -1;
    int libero = -1;
    // Ends with at most one of the two indexes set: stessa at a print of the same description,
    // libero at the first empty place. Both stay -1 when all the places hold other prints.
    for (int i = 0; i < Massimo_Stampe_Salvate; ++i) {
      const QString& salvata = Stampe_Salvate[std::size_t(i)];
      if (salvata.isEmpty()) {
        libero = i;
        break;
      }
      // Tested before the description, since an identical definition also begins with `inizio` and
      // would bring up a pointless question about overwriting it.
      if (salvata.compare(Definizione, Qt::CaseInsensitive) == 0) return;
      if (salvata.startsWith(inizio, Qt::CaseInsensitive)) {
        stessa = i;
        break;
      }
    }

    const QString titolo = QStringLiteral("Attenzione!");
    if (stessa >= 0) {
      const int risposta =
          host.messageBox(QStringLiteral("La stampa (") + treCifre(stessa + 1) + QStringLiteral(" - ") +
                              descrizione + QStringLiteral(") è stata modificata. Vuoi Sovrascriverla ?"),
                          platform::mb::YesNo, titolo);
      // Any other answer leaves the saved print as it is, and Annullato stays 0.
      if (risposta == platform::mb::Yes)
        Scrive_Stampa_Salvata(ambiente, FileIni, Sezione, stessa, Definizione);
    } else if (libero >= 0) {
      const int risposta =
          host.messageBox(QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"),
                          platform::mb::YesNoCancel, titolo);
      if (risposta == platform::mb::Yes) {
        // Another workstation may have taken the place while the person answered.
        if (!Salva_In_Posto_Libero(FileIni, Sezione, libero, Definizione))
          host.messageBox(Testo_Stampe_Esaurite(Sezione), platform::mb::OkOnly);
      } else if (risposta == platform::mb::Cancel) {
        // Only Cancel is passed back to the caller; after a No the definition is simply not saved.
        Annullato = 1;
      }
    } else {
      host.messageBox(Testo_Stampe_Esaurite(Sezione), platform::mb::OkOnly);
    }
  } catch (const platform::Errore& e) {
    // Annullato is still 0 here, so after the message the caller sees the same result as when
    // nothing was cancelled.
    host.messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                    QStringLiteral(" nella sub") + QStringLiteral("Verifica_Stampa_esistente"));
  }
}

}  // namespace output
