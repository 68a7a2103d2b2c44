#include "returns/monthly/scrittore_emens.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "platform/text/value.h"
#include "returns/letture_invii.h"
#include "returns/monthly/campi_modello.h"
#include "returns/valori_dma.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

namespace returns::monthly {

namespace {

constexpr int Seq_Ordinaria = 0;
constexpr int Seq_Esterni = 1;
constexpr int Seq_Accessoria = 2;

QString numeroEmens(double valore) {
  return platform::text::valueToText(QVariant(valore)).trimmed();
}

// The lines of a file's declarations wait in memory up to this many bytes, and go out in one write,
// while the disk has room for them and for this margin besides.
constexpr qsizetype kBlocco = 64 * 1024;
constexpr qint64 kMargine = 8 * 1024 * 1024;

}  // namespace

void Righe_Xml::Aggiungi(int Tp_Tb, const QString& codice, int tipo, int livello, const QString& valore) {
  // A declaration's lines grow one text, written as it stands: no line of its own to keep.
  if (testo_.isEmpty()) testo_.reserve(4096);
  static constexpr QLatin1StringView kFine("\r\n", 2);
  Accoda_Riga_Emens(vocabolario_, Tp_Tb, codice, tipo, livello, valore, testo_, composizione_, kFine);
}

QStringList Righe_Xml::righe() const {
  QStringList righe = testo_.split(QStringLiteral("\r\n"));
  righe.removeLast();
  return righe;
}

QString Contributi_Dovuti_Emens(const Tabella_Totali_DM10& Totali_DM10) {
  double importo = Totali_DM10[4][5] - Totali_DM10[3][5];
  const double intero = std::floor(importo);
  importo = (importo - intero > 0.499) ? intero + 1 : intero;
  return numeroEmens(shell::Arrotonda_Due_Decimali(importo));
}

Scrittore_Emens::Scrittore_Emens(platform::Ambiente& ambiente, const Vocabolario_Emens& vocabolario,
                                 Scelte_Emens scelte, const Tabella_Totali_DM10& Totali_DM10)
    : ambiente_(ambiente), vocabolario_(vocabolario), scelte_(std::move(scelte)), totali_(Totali_DM10) {
  scelte_.Matricola_Accessorie = scelte_.Posizioni_Inps[1][0];
}

Scrittore_Emens::~Scrittore_Emens() {
  Scarta_Temporanei();
}

void Scrittore_Emens::Scarta_Temporanei() {
  for (Sequenza& s : sequenze_) {
    chiudi(s);
    if (!s.temporaneo.isEmpty() && QFileInfo::exists(s.temporaneo)) QFile::remove(s.temporaneo);
    s.attesa.clear();
    s.alSicuro = false;
    s.giorni.clear();
    s.aperta = false;
    s.inAttesaDma = false;
    s.rimandata = false;
  }
}

const Dati_Istituto& Scrittore_Emens::Istituto() {
  if (istituto_.letti) return istituto_;
  istituto_.letti = true;
  QString testo;
  Leggi_Id_Scuola_Istituto(ambiente_, scelte_.Istituto, testo, 1);
  testo = testo.left(50);
  Elimina_Car(testo, Testo_Xml);
  istituto_.Denominazione = testo;
  Leggi_Id_Scuola_Istituto(ambiente_, scelte_.Istituto, istituto_.Codice_Fiscale, 2);
  Leggi_Id_Scuola_Istituto(ambiente_, scelte_.Istituto, istituto_.Cap, 8);
  QString mittente = scelte_.Mittente;
  Leggi_Id_Dipendente(ambiente_, mittente, istituto_.Cf_Mittente, 1);
  QString comune;
  Leggi_Id_Scuola_Istituto(ambiente_, scelte_.Istituto, comune, 3);
  if (!comune.trimmed().isEmpty())
    Leggi_Id_Comune(ambiente_, comune, Comune_Codice_Catastale, istituto_.Codice_Catastale);
  return istituto_;
}

Scrittore_Emens::Sequenza& Scrittore_Emens::sequenza(int TpSer) {
  if (TpSer == Servizio_Esterni) return sequenze_[Seq_Esterni];
  if (Sequenza_Accessoria(scelte_, TpSer)) return sequenze_[Seq_Accessoria];
  return sequenze_[Seq_Ordinaria];
}

QString Scrittore_Emens::radice() const {
  return (scelte_.Tipo_Lavoro == 1 || (scelte_.Tipo_Lavoro == 4 && !scelte_.UniEmens_Ind))
             ? QStringLiteral("053")
             : QStringLiteral("147");
}

void Scrittore_Emens::segnalaErrore(const QString& descrizione, long numero) {
  ambiente_.host().beep();
  ambiente_.host().messageBox(
      QStringLiteral("Si è verificato il seguente errore nella Sub Scrivi_Files_Emens :\n\r") +
          shell::Str(numero) + QLatin1Char('-') + descrizione,
      platform::mb::Critical);
}

bool Scrittore_Emens::accoda(Sequenza& s, const QString& testo, bool nuovo) {
  if (nuovo) {
    chiudi(s);
    s.daCreare = true;
  }
  // The call's lines, encoded once and written at once: a disk that fills is met at the
  // declaration that fills it, and the run stops there.
  // Encoded straight after the lines already waiting, in one pass: no copy of them is made.
  platform::text::appendWindows1252(s.attesa, testo);
  return scriviAttesa(s);
}

bool Scrittore_Emens::scriviAttesa(Sequenza& s, bool tutte) {
  if (s.attesa.isEmpty()) return true;
  // A block begun where the disk has room waits for the next calls' lines: a write of each call's
  // would cost more than making them. Asked again at each block's first call.
  if (!tutte && s.scrittura && s.attesa.size() < kBlocco) {
    if (!s.alSicuro) s.alSicuro = output::Spazio_Per_Blocco(*s.scrittura, s.fine, kBlocco, kMargine);
    if (s.alSicuro) return true;
  }
  const QByteArray& byte = s.attesa;
  qint64 prima = 0;
  const auto scrivi = [&] {
    // The file stays open for the whole sequence, its end known: the lines waiting go out in one
    // write, and a write that fails takes none of them (see ripristina).
    if (!s.scrittura) {
      const QString cartella = QFileInfo(s.temporaneo).absolutePath();
      if (!QDir().mkpath(cartella))
        throw platform::Errore(
            platform::codici::PercorsoNonTrovato,
            QStringLiteral("Impossibile creare la cartella <%1>").arg(QDir::toNativeSeparators(cartella)));
      auto f = std::make_shared<QFile>(s.temporaneo);
      if (!f->open((s.daCreare ? (QIODevice::WriteOnly | QIODevice::Truncate)
                               : (QIODevice::WriteOnly | QIODevice::Append)) |
                   QIODevice::Unbuffered))
        throw platform::Errore(
            platform::codici::PermessoNegato,
            QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(s.temporaneo)));
      s.fine = f->size();
      s.scrittura = std::move(f);
      s.daCreare = false;
    }
    prima = s.fine;
    if (s.scrittura->write(byte) != byte.size())
      throw platform::Errore(
          platform::codici::DiscoPieno,
          QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(s.temporaneo)));
  };
  // A failed attempt leaves no half line behind: the file goes back to what it held.
  const auto ripristina = [&] {
    if (s.scrittura) {
      s.scrittura->resize(prima);
      s.scrittura->seek(prima);
    } else if (QFileInfo::exists(s.temporaneo)) {
      QFile::resize(s.temporaneo, prima);
    }
  };
  try {
    if (output::Scrivi_Con_Riprova(ambiente_.host(), scelte_.Titolo, {}, scrivi, ripristina)) {
      s.fine += byte.size();
      s.attesa.truncate(0);
      s.alSicuro = false;
      return true;
    }
  } catch (const platform::Errore& e) {
    segnalaErrore(e.descrizione(), e.numero());
    s.guasta = true;
    s.attesa.truncate(0);
    s.alSicuro = false;
    return true;
  }
  return rinuncia(s);
}

void Scrittore_Emens::chiudi(Sequenza& s) {
  if (s.scrittura) s.scrittura->close();
  s.scrittura.reset();
}

bool Scrittore_Emens::rinuncia(Sequenza& s) {
  const QString nome = shell::Percorso_Nativo(ambiente_, s.nome);
  Scarta_Temporanei();
  ambiente_.host().messageBox(Messaggio_File_Non_Scritto(nome), platform::mb::Information, scelte_.Titolo);
  return false;
}

bool Scrittore_Emens::metti(Sequenza& s) {
  // The lines still waiting go into the file before it is closed.
  if (!s.guasta && !scriviAttesa(s, true)) return false;
  chiudi(s);
  if (s.guasta) {
    QFile::remove(s.temporaneo);
    s.aperta = false;
    return rinuncia(s);
  }
  const auto scrivi = [&] { Metti_A_Posto(s.temporaneo, s.finale); };
  bool fatto = false;
  try {
    fatto = output::Scrivi_Con_Riprova(ambiente_.host(), scelte_.Titolo, {}, scrivi);
  } catch (const platform::Errore& e) {
    segnalaErrore(e.descrizione(), e.numero());
  }
  if (!fatto) return rinuncia(s);
  s.aperta = false;
  s.inAttesaDma = false;
  return true;
}

bool Scrittore_Emens::Scrivi_Files_Emens(int TpRecord, int TpSer, const QString& cod_dip) {
  // The run's choices do not change: the names of a service kind are made at its first call.
  auto nomi = std::find_if(nomiFile_.begin(), nomiFile_.end(),
                           [TpSer](const Nomi_File& n) { return n.TpSer == TpSer; });
  if (nomi == nomiFile_.end()) {
    Nomi_File n{TpSer, {}, {}};
    QString prefisso;
    Prepara_Nome_File_Xml(scelte_, TpSer, n.cartella, prefisso, n.nome);
    nomiFile_.push_back(std::move(n));
    nomi = std::prev(nomiFile_.end());
  }
  const QString& cartella = nomi->cartella;
  nomeFileXml_ = nomi->nome;
  const auto& percorsi = ambiente_.percorsi();
  Sequenza& s = sequenza(TpSer);
  // A declaration goes into a sequence already open, whose opening made its folders: they are not
  // asked of the file system again for every employee.
  if (TpRecord != Record_Denuncia || !s.aperta) {
    QDir().mkpath(percorsi.toNative(scelte_.Path_Files));
    QDir().mkpath(percorsi.toNative(scelte_.Path_Files + cartella));
  }
  const int k = Sequenza_Accessoria(scelte_, TpSer) ? 1 : 0;
  // "Solo Denuncia Aziendale (FC)" is a choice of the individual return: elsewhere the option may
  // stand at its last value, and the declarations it would leave without their block are written.
  const bool fc = Individuale() && scelte_.Composizione_Denuncia == QLatin1String("FC");
  Righe_Xml righe(vocabolario_, scelte_.Composizione_Denuncia);

  switch (TpRecord) {
    case Record_Apertura: {
      s = Sequenza{};
      s.nome = nomeFileXml_;
      s.finale = percorsi.toNative(nomeFileXml_);
      s.temporaneo = File_Temporaneo(s.finale);
      s.aperta = true;
      const Dati_Istituto& ist = Istituto();
      const QString root = radice();
      righe.Emens(root, Tag_Apertura, 0);
      righe.Emens(QStringLiteral("047"), root == QLatin1String("147") ? Tag_Tipo : Tag_Apertura, 1);
      righe.Emens(QStringLiteral("024"), Tag_Valore, 2, ist.Cf_Mittente);
      righe.Emens(QStringLiteral("112"), Tag_Valore, 2, ist.Denominazione);
      righe.Emens(QStringLiteral("023"), Tag_Valore, 2, ist.Codice_Fiscale);
      righe.Emens(QStringLiteral("025"), Tag_Valore, 2, scelte_.Cf_Brondal);
      righe.Emens(QStringLiteral("121"), Tag_Valore, 2, scelte_.Posizioni_Inps[std::size_t(k)][1]);
      righe.Emens(QStringLiteral("047"), Tag_Chiusura, 1);
      righe.Emens(QStringLiteral("013"), Tag_Apertura, 1);
      righe.Emens(QStringLiteral("008"), Tag_Valore, 2,
                  scelte_.Anno_Sel + QLatin1Char('-') +
                      (QStringLiteral("0") + QString::number(scelte_.Mese_Indice + 1)).right(2));
      righe.Emens(QStringLiteral("020"), Tag_Valore, 2, scelte_.Cod_Fis_Scuola);
      righe.Emens(QStringLiteral("111"), Tag_Valore, 2, ist.Denominazione);
      if (TpSer == Servizio_Esterni) {
        if (!fc) {
          righe.Emens(QStringLiteral("090"), Tag_Apertura, 2);
          righe.Emens(QStringLiteral("017"), Tag_Valore, 3, ist.Cap);
          righe.Emens(QStringLiteral("085"), Tag_Valore, 3, scelte_.Codice_Ateco);
        }
      } else {
        // The individual box counts on a UniEMens run only: an EMENS run keeps its company block
        // whatever the box was left at.
        righe.Emens(Individuale() ? QStringLiteral("148") : QStringLiteral("091"),
                    Individuale() ? Tag_Composizione : Tag_Apertura, 2);
        righe.Emens(QStringLiteral("093"), Tag_Valore, 3, scelte_.Posizioni_Inps[std::size_t(k)][0]);
      }
      return accoda(s, righe.testo(), true);
    }
    case Record_Denuncia: {
      // A worker without a staff row gets no declaration and is not counted; the lookup has
      // already named him.
      QString id = cod_dip;
      QString codiceFiscale;
      Leggi_Id_Dipendente(ambiente_, id, codiceFiscale, 1);
      if (codiceFiscale == QLatin1String("ERRORE")) return true;
      if (TpSer != Servizio_Esterni) ++nrDenunce_;
      if (fc) return true;
      if (!s.aperta) return true;
      if (scriviDenuncia_) scriviDenuncia_(*this, TpSer, id, righe);
      if (righe.vuota()) return true;
      return accoda(s, righe.testo(), false);
    }
    case Record_Chiusura: {
      bool attesaDma = false;
      if (TpSer == Servizio_Esterni) {
        if (!fc) righe.Emens(QStringLiteral("090"), Tag_Chiusura, 2);
      } else if (!Individuale()) {
        righe.Emens(QStringLiteral("091"), Tag_Chiusura, 2);
      } else {
        {
          if (scelte_.Composizione_Denuncia == QLatin1String("CP") || fc) {
            const QString n = QString::number(nrDenunce_);
            righe.Emens(QStringLiteral("154"), Tag_Apertura, 3);
            righe.Emens(QStringLiteral("156"), Tag_Valore, 4, QStringLiteral("N"));
            righe.Emens(QStringLiteral("157"), Tag_Valore, 4, n);
            righe.Emens(QStringLiteral("158"), Tag_Valore, 4, n);
            righe.Emens(QStringLiteral("159"), Tag_Apertura, 4);
            righe.Emens(QStringLiteral("160"), Tag_Valore, 5, n);
            righe.Emens(QStringLiteral("161"), Tag_Valore, 5, Contributi_Dovuti_Emens(totali_));
            righe.Emens(QStringLiteral("162"), Tag_Valore, 5, QStringLiteral("0"));
            righe.Emens(QStringLiteral("159"), Tag_Chiusura, 4);
            righe.Emens(QStringLiteral("154"), Tag_Chiusura, 3);
          }
          righe.Emens(QStringLiteral("148"), Tag_Chiusura, 2);
        }
        // Only the ordinary employees' file carries the DMA list of the run.
        attesaDma = scelte_.Fase_UniEmens_Dma != 0 && &s == &sequenze_[Seq_Ordinaria];
      }
      if (!attesaDma) {
        righe.Emens(QStringLiteral("013"), Tag_Chiusura, 1);
        righe.Emens(radice(), Tag_Chiusura, 0);
      }
      if (!s.aperta) return true;
      // The file's lines are all in it before its declarations' day fields are stored.
      if (!accoda(s, righe.testo(), false) || !scriviAttesa(s, true)) return false;
      salvaGiorni(s);
      if (attesaDma) {
        s.inAttesaDma = true;
        return true;
      }
      if (scelte_.Fase_UniEmens_Dma != 0) {
        chiudi(s);
        s.rimandata = true;
        return true;
      }
      return metti(s);
    }
    default: return true;
  }
}

void Scrittore_Emens::Accoda_Giorni(int TpSer, Giorni_Dipendente giorni) {
  sequenza(TpSer).giorni << std::move(giorni);
}

const QString* Scrittore_Emens::Settimana_In_Attesa(const QString& cod_dip) const {
  for (const Sequenza& s : sequenze_)
    for (qsizetype i = s.giorni.size() - 1; i >= 0; --i)
      if (s.giorni[i].Con_Settimana && s.giorni[i].Dipendente == cod_dip) return &s.giorni[i].Settimana;
  return nullptr;
}

void Scrittore_Emens::salvaGiorni(Sequenza& s) {
  if (s.giorni.isEmpty()) return;
  const QList<Giorni_Dipendente> giorni = std::move(s.giorni);
  s.giorni.clear();
  const QString mese = QString::number(scelte_.Mese_Indice + 1);
  const auto segnala = [this](const std::exception& e) {
    ambiente_.host().beep();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Aggiorna_Giorni_su_Uniemens"), e);
  };
  auto& connessione = ambiente_.connessione();
  try {
    // One transaction for the sequence, a scope of its own for each employee inside it: one commit
    // for all. Without savepoints an employee's failure would undo the others too: then each
    // employee gets a transaction of his own.
    std::optional<platform::db::TransactionScope> tutti(std::in_place, connessione);
    {
      platform::db::TransactionScope prova(connessione);
      if (!prova.isSavepoint()) tutti.reset();
    }
    // One reading of the month's stored fields of every employee, then one statement per field.
    QSet<QString> presenti = Campi_UniEmens_Presenti_Mese(
        ambiente_,
        Chiave_Giorni_Uniemens(scelte_.Anno_Sel, scelte_.Istituto, QString(), mese, QString(), QString()));
    // The key of the month, made once: each field only changes its day and its number.
    const Chiave_Modello delMese =
        Chiave_Giorni_Uniemens(scelte_.Anno_Sel, scelte_.Istituto, QString(), mese, QString(), QString());
    const std::array<QString, 2> numeriCampo{QStringLiteral("0001"), QStringLiteral("0002")};
    // The texts of a day (its number, and as fs_stm_key2) made once for the days of a month, which
    // every employee's fields repeat.
    struct Testi_Giorno {
      QString giorno;
      QString key2;
    };
    std::array<Testi_Giorno, 32> giorniDelMese;
    const auto testiGiorno = [&giorniDelMese](int d) {
      const bool nelMese = d >= 0 && d < int(giorniDelMese.size());
      if (nelMese && !giorniDelMese[std::size_t(d)].giorno.isNull()) return giorniDelMese[std::size_t(d)];
      Testi_Giorno t;
      t.giorno = QString::number(d);
      t.key2 = (QStringLiteral("0000") + t.giorno).right(4);
      if (nelMese) giorniDelMese[std::size_t(d)] = t;
      return t;
    };
    // The declarations still to come of each employee: only what a later one may find again is
    // remembered.
    QHash<QString, int> ancora;
    for (const Giorni_Dipendente& g : giorni) ++ancora[Prefisso_Campo_Presente(g.Dipendente)];
    for (const Giorni_Dipendente& g : giorni) {
      const QString dipendente = Prefisso_Campo_Presente(g.Dipendente);
      const bool altre = --ancora[dipendente] > 0;
      // The fields of this declaration: the place in `nuovi` of those inserted, -1 for those
      // updated. The fields an employee declared twice has had stored by his first declaration.
      // Days in order, none given twice, no field of the month stored and no later declaration of
      // the employee (a month written for the first time): every field is new, and none needs
      // remembering.
      bool soloNuovi = !altre && presenti.isEmpty();
      for (qsizetype i = 0; soloNuovi && i < g.Giorni.size(); ++i)
        soloNuovi = g.Giorni[i].first >= 0 && g.Giorni[i].first <= 9999 &&
                    (i == 0 || g.Giorni[i].first > g.Giorni[i - 1].first);
      QHash<QString, qsizetype> scritti;
      if (!soloNuovi) scritti.reserve(g.Giorni.size() * 2);
      try {
        platform::db::TransactionScope scope(connessione);
        if (g.Con_Settimana)
          Scrivi_Campo_UniEmens(
              ambiente_,
              Chiave_Giorni_Uniemens(scelte_.Anno_Sel, scelte_.Istituto, g.Dipendente, QStringLiteral("99"),
                                     QStringLiteral("99"), QStringLiteral("1")),
              g.Settimana);
        if (soloNuovi) {
          QVariantList campi;
          campi.reserve(g.Giorni.size() * 6);
          for (const auto& [d, valore] : g.Giorni) {
            const Testi_Giorno t = testiGiorno(d);
            campi << t.key2 << numeriCampo[0] << t.giorno << t.key2 << numeriCampo[1] << valore;
          }
          Chiave_Modello k = delMese;
          k.Dipendente = g.Dipendente;
          Inserisci_Campi_Mese_UniEmens(ambiente_, k, campi);
          scope.commit();
          continue;
        }
        // The fields not stored yet go in together; one given again within this declaration keeps
        // its last value, as the update after the insert would leave it.
        QList<std::pair<Chiave_Modello, QString>> nuovi;
        nuovi.reserve(g.Giorni.size() * 2);
        Chiave_Modello k = delMese;
        k.Dipendente = g.Dipendente;
        for (const auto& [d, valore] : g.Giorni) {
          const QString giorno = QString::number(d);
          k.Key2 = (QStringLiteral("0000") + giorno).right(4);
          for (int c = 0; c < 2; ++c) {
            k.Scam = numeriCampo[std::size_t(c)];
            const QString& testo = c == 0 ? giorno : valore;
            const QString presente = Chiave_Campo_Presente_Prefisso(dipendente, k.Key2, k.Scam);
            if (const auto it = scritti.constFind(presente); it != scritti.constEnd()) {
              if (it.value() >= 0)
                nuovi[it.value()].second = testo;
              else
                Scrivi_Campo_UniEmens(ambiente_, k, testo, true);
            } else if (presenti.contains(presente)) {
              Scrivi_Campo_UniEmens(ambiente_, k, testo, true);
              scritti.insert(presente, -1);
            } else {
              scritti.insert(presente, nuovi.size());
              nuovi.append({k, testo});
            }
          }
        }
        Inserisci_Campi_UniEmens(ambiente_, nuovi);
        scope.commit();
        if (altre)
          for (auto it = scritti.constBegin(); it != scritti.constEnd(); ++it) presenti.insert(it.key());
      } catch (const std::exception& e) {
        segnala(e);
      }
    }
    if (tutti) tutti->commit();
  } catch (const std::exception& e) {
    segnala(e);
  }
}

bool Scrittore_Emens::Chiudi_Documento_Inps() {
  Sequenza& s = sequenze_[Seq_Ordinaria];
  if (s.inAttesaDma) {
    Righe_Xml righe(vocabolario_, scelte_.Composizione_Denuncia);
    righe.Emens(QStringLiteral("013"), Tag_Chiusura, 1);
    righe.Emens(QStringLiteral("147"), Tag_Chiusura, 0);
    if (!accoda(s, righe.testo(), false) || !metti(s)) return false;
  }
  return Metti_File_Rimandati();
}

bool Scrittore_Emens::Metti_File_Rimandati() {
  for (Sequenza& s : sequenze_) {
    if (!s.rimandata) continue;
    s.rimandata = false;
    if (!metti(s)) return false;
  }
  return true;
}

void Scrittore_Emens::Prepara_Da_File_Precedente(int& Esito) {
  QString cartella;
  QString prefisso;
  Prepara_Nome_File_Xml(scelte_, Servizio_Part_Time, cartella, prefisso, nomeFileXml_);
  Rinomina_File_INPS(Contesto_File_Xml{ambiente_, vocabolario_, scelte_.Titolo}, nomeFileXml_, Esito);
  if (Esito != 0) return;
  Sequenza& s = sequenze_[Seq_Ordinaria];
  s = Sequenza{};
  s.nome = nomeFileXml_;
  s.finale = ambiente_.percorsi().toNative(nomeFileXml_);
  s.temporaneo = File_Temporaneo(s.finale);
  s.aperta = true;
  s.inAttesaDma = true;
}

bool Scrittore_Emens::Scrivi_Files_DMA_su_UniEmens(int TpRecord, QString& cod_dip, const QString& R_Dma) {
  // The list goes into the ordinary employees' file, whatever sequence the scan closed last.
  QString cartella;
  QString prefisso;
  Prepara_Nome_File_Xml(scelte_, Servizio_Tempo_Pieno, cartella, prefisso, nomeFileXml_);
  Sequenza& s = sequenze_[Seq_Ordinaria];
  if (!s.aperta || !s.inAttesaDma) return true;
  Righe_Xml righe(vocabolario_, scelte_.Composizione_Denuncia);
  const auto dma = [&righe](const char* codice, int tipo, int livello, const QString& valore = {}) {
    righe.Aggiungi(Tabella_Dma, QString::fromLatin1(codice), tipo, livello, valore);
  };
  switch (TpRecord) {
    case 1: {
      QString capo = scelte_.Capo_Istituto;
      QString cf;
      Leggi_Id_Dipendente(ambiente_, capo, cf, 1);
      dma("001", Tag_Apertura, 1);
      dma("002", Tag_Valore, 1, QStringLiteral("00000"));
      dma("003", Tag_Valore, 1, cf);
      dma("004", Tag_Valore, 1, scelte_.Codice_Ateco);
      dma("005", Tag_Valore, 1, QStringLiteral("2610"));
      dma("006", Tag_Apertura, 1);
      return accoda(s, righe.testo(), false);
    }
    case 2: {
      QString cf;
      QString cognome;
      QString nome;
      Leggi_Id_Dipendente(ambiente_, cod_dip, {{&cf, 1}, {&cognome, 4}, {&nome, 5}});
      Elimina_Car(cognome, Testo_Xml);
      Elimina_Car(nome, Testo_Xml);
      const Dati_Istituto& ist = Istituto();
      dma("007", scelte_.Elimina ? Tag_Elimina : Tag_Apertura, 2);
      dma("008", Tag_Valore, 3, cf);
      dma("009", Tag_Valore, 3, cognome);
      dma("010", Tag_Valore, 3, nome);
      dma("011", Tag_Apertura, 3);
      dma("012", Tag_Valore, 4, ist.Codice_Catastale);
      dma("013", Tag_Valore, 4, ist.Cap);
      dma("011", Tag_Chiusura, 3);
      if (!scelte_.Elimina && ramoDma_ != nullptr)
        ramoDma_->Scrivi_Files_DMA_Periodi_Nel_Mese(cod_dip, R_Dma, righe);
      dma("007", Tag_Chiusura, 2);
      return accoda(s, righe.testo(), false);
    }
    case 3: {
      dma("006", Tag_Chiusura, 1);
      dma("001", Tag_Chiusura, 1);
      righe.Emens(QStringLiteral("013"), Tag_Chiusura, 1);
      righe.Emens(QStringLiteral("147"), Tag_Chiusura, 0);
      if (!accoda(s, righe.testo(), false)) return false;
      return metti(s) && Metti_File_Rimandati();
    }
    default: return true;
  }
}

}  // namespace returns::monthly
