/*
 * Counts the staff in service on a reference date by category, and logs the employees behind the
 * figures. Collega hooks the pass and the value lookup into row 8 of the resolver's table. The
 * pass reads the service periods in employee order, keeps those that cover the date at one of the
 * listed schools, and has Categoria_Personale turn each into a category number. That number is at
 * once the index into Vet_Personale, the index of the label and the prefix of the log row. Valore
 * then reads the counts, so the pass must have run before it.
 */
#include "prints/budget_documents/personale_documenti.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QDate>

#include <initializer_list>

namespace prints::budget_documents {

namespace {

// A Null matches nothing, so a missing column falls through to the later cases. The comparison is
// exact, letter case included.
bool uno(const QVariant& v, std::initializer_list<const char*> valori) {
  if (v.isNull()) return false;
  const QString t = v.toString();
  for (const char* x : valori)
    if (t == QLatin1String(x)) return true;
  return false;
}

// Indexed by category number, in step with Vet_Personale. Moving an entry would put the wrong text
// beside a count; a nullptr entry gives an empty label.
const char* const Etichette[35] = {
    nullptr,
    "Insegnanti Titolari a tempo indeterminato full-time:",
    "Insegnanti Titolari a tempo indeterminato part-time:",
    "Insegnanti Titolari di Sostegno a tempo indeterminato full-time:",
    "Insegnanti Titolari di Sostegno a tempo indeterminato part-time:",
    "Insegnanti su posto normale a tempo determinato con contratto annuale :",
    "Insegnanti di sostegno Tempo Det.con contratto annuale:",
    "Insegnanti a tempo determinato con contratto fino al 30 Giugno:",
    "Insegnanti sostegno a tempo determinato con contratto fino al 30 giugno:",
    "Insegnanti di religione a tempo indeterminato full-time:",
    "Insegnanti di religione a tempo indeterminato part-time:",
    "Insegnanti di religione incaricati annuali:",
    "Insegnanti su posto normale con contratto a tempo determinato su spezzone orario:",
    "Insegnanti di sostegno Tempo Det.con contratto annuale su spezzone orario:",
    nullptr,
    "Direttore dei Servizi Generali e Amministrativi:",
    "Direttore dei Servizi Generali e Amministrativi a tempo determinato:",
    "Coordinatore Amministrativo Tecnivco e/o Responsabile Amm.vo:",
    "Assistenti Amministrativi a tempo Indetermin.:",
    "Assistenti Amministrativi a Tempo Determinato con contratto annuale:",
    "Assistenti Amministrativi a Tempo Determinato fino al 30 giugno:",
    "Assistenti Tecnici a tempo Indetermin.:",
    "Assistenti Tecnici a Tempo Determinato con contratto annuale",
    "Assistenti Tecnici a Tempo Determinato fino al 30 giugno:",
    "Collaboratori Scolastici dei Servizi a tempo indeterminato:",
    "Collaboratori Scolastici a tempo Indeterminato:",
    "Collaboratori Scolastici a tempo Determinato:",
    "Collaboratori Scol.a Tempo Determinato fino al 30 giugno:",
    "Personale altri profili (Guardarobiere,cuoco,infermiere) a tempo indeterminato:",
    "Personale altri profili (Guardarobiere,cuoco,infermiere) con contratto annuale:",
    "Personale altri profili (Guardarobiere,cuoco,infermiere) al 30 giugno:",
    nullptr,  // 31: by profile
    nullptr,
    "Insegnanti Supplenze brevi e saltuarie alla Data rilevazione:",
    "Supplenze brevi e saltuarie ATA alla data di rilevazione:",
};

// The log is kept in text order, so the leading "00" holds this heading above the rows of the
// count, whose prefixes start at "01".
const QString Intestazione_Log_Personale =
    QStringLiteral("00##########DATI DA SITUAZ.SCOL. DEL PERSONALE###########");

// Settles full time and support post first, then lets the appointment type choose among the
// resulting categories. For instance, type N02 on a support post gives 6 when full time and 13
// otherwise. A type not listed gives 0, not counted.
int categoriaDocente(const Servizio_Personale& s) {
  const double pieno = uno(s.liv, {"K4"}) ? 24 : 18;
  // Both hour columns must be present for the hours to prove full time. 12 + 6 hours reach the 18
  // of the normal case, but fall short of the 24 that go with K4.
  const bool ore = !s.ore_cont.isNull() && !s.ore_comp.isNull() &&
                   s.ore_cont.toDouble() + s.ore_comp.toDouble() >= pieno;
  // A full chair is enough by itself, whatever the hours say.
  const bool intero = uno(s.catted, {"1"}) || ore;
  const bool sostegno = uno(s.tposto, {"DH", "EH", "CH"});
  const QVariant& c = s.cat;
  if (uno(c, {"R01", "N08"})) return sostegno ? (intero ? 3 : 4) : (intero ? 1 : 2);
  if (uno(c, {"N05"})) return intero ? 9 : 10;
  if (uno(c, {"N99"})) return 11;
  if (uno(c, {"N01", "N14"})) return 33;
  if (uno(c, {"N02", "N03", "N06"})) return intero ? (sostegno ? 6 : 5) : (sostegno ? 13 : 12);
  if (uno(c, {"N11"})) return intero ? (sostegno ? 8 : 7) : (sostegno ? 13 : 12);
  return 0;
}

// The profile is looked at before the appointment type. The profiles of categories 15, 16 and 17
// return early, so part-time hours never move them to 31.
int categoriaAta(const Servizio_Personale& s) {
  // Missing hours count as full time here, while for teachers they prove nothing.
  const bool parziale = !s.ore_cont.isNull() && s.ore_cont.toDouble() < 36;
  const QVariant& c = s.cat;
  const bool ruolo = uno(c, {"R01", "N08"});
  const bool annuale = uno(c, {"N02", "N03"});
  const bool giugno = uno(c, {"N11"});
  const bool breve = uno(c, {"N01", "N04"});
  if (uno(s.mans, {"DR", "DM", "KD", "K3"})) return ruolo ? 15 : 16;
  if (uno(s.mans, {"CA", "RA"})) return 17;
  // Permanent, annual, to 30 June, for the common profiles and the others.
  int r = 28, a = 29, g = 30;
  // A profile outside these four, Null included, keeps 28, 29 and 30. For CR the annual and 30
  // June categories are 0, so such services are left out of the count.
  if (uno(s.mans, {"AA"})) r = 18, a = 19, g = 20;
  else if (uno(s.mans, {"AT"})) r = 21, a = 22, g = 23;
  else if (uno(s.mans, {"CR"})) r = 24, a = 0, g = 0;
  else if (uno(s.mans, {"CS"})) r = 25, a = 26, g = 27;
  // Part-time matters for permanent staff only: an AA service of 18 hours gives 31 if permanent,
  // but 19 if annual.
  if (ruolo) return parziale ? 31 : r;
  if (annuale) return a;
  if (giugno) return g;
  if (breve) return 34;
  return 0;
}

}  // namespace

// Works from the end, so extra fields at the start do no harm: "Name - Town - AAA - BBB" gives AAA
// and BBB. With a single hyphen, "Name - BBB" gives "" and BBB.
void Estrai_Cod_Meccanografico(QString& Cod_Mec, QString& Cod_Mecd, const QString& voce) {
  QString resto = voce;
  const qsizetype ultimo = resto.lastIndexOf(QLatin1Char('-'));
  Cod_Mecd = ultimo < 0 ? QString() : resto.mid(ultimo + 1).trimmed();
  // The last field is cut off so that the next search finds the hyphen before it.
  resto = ultimo < 0 ? resto.trimmed() : resto.left(ultimo).trimmed();
  const qsizetype penultimo = resto.lastIndexOf(QLatin1Char('-'));
  Cod_Mec = penultimo < 0 ? QString() : resto.mid(penultimo + 1).trimmed();
}

// A doc_ata that is Null or neither "0" nor "1" gives 0, and the pass then drops the service
// without a log row.
int Categoria_Personale(const Servizio_Personale& s) {
  if (uno(s.doc_ata, {"0"})) return categoriaDocente(s);
  if (uno(s.doc_ata, {"1"})) return categoriaAta(s);
  return 0;
}

// Category 31 is answered before the table is consulted, since its entry there is nullptr and
// would give an empty text.
QString Etichetta_Categoria(int k, const QVariant& mans) {
  if (k == 31)
    return uno(mans, {"AA", "AT", "CR", "CS"}) ? QStringLiteral("Personale Ata a tempo Indeterminato part-time:")
                                               : QStringLiteral("Personale ATA a tempo Indeterminato part-time:");
  if (k < 1 || k > 34 || Etichette[k] == nullptr) return {};
  return QString::fromUtf8(Etichette[k]);
}

Personale_Documenti::Personale_Documenti(platform::Ambiente& ambiente, Risolutore_Bilancio& risolutore,
                                         std::function<QString()> dataRiferimento, std::function<QStringList()> scuole)
    : ambiente_(ambiente),
      risolutore_(risolutore),
      dataRiferimento_(std::move(dataRiferimento)),
      scuole_(std::move(scuole)) {}

// The lambdas hold this object's address, so it must outlive the table they are stored in.
void Personale_Documenti::Collega(Rami_Codici& rami) {
  rami[8].sorgenti = [this] { Select_Da_Sit_Scol_Personale(); };
  rami[8].valore = [this](int codice, int, const QString&) { return Valore(codice); };
}

// Code minus 459 is the category: 465 reads element 6. Codes 473 and 491 fall on 14 and 32, which
// no service gets, and serve as the totals of teachers and ATA staff. Categories 33 and 34 enter
// neither total. Any other code must lie between 459 and 493, as the index is not checked.
std::optional<Valore_Campo> Personale_Documenti::Valore(int codice) const {
  int valore = 0;
  if (codice == 473) {
    for (int k = 1; k <= 13; ++k) valore += Vet_Personale[std::size_t(k)];
  } else if (codice == 491) {
    for (int k = 15; k <= 31; ++k) valore += Vet_Personale[std::size_t(k)];
  } else {
    valore = Vet_Personale[std::size_t(codice - 459)];
  }
  return Valore_Campo{QString::number(valore), 1, true};
}

// Handles its own failures, a missing employee included, and returns an empty name, so the pass
// can still write its log row.
QString Personale_Documenti::Leggi_Id_Dipendente(const QString& id) {
  try {
    platform::db::Recordset use = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
    if (use.eof())
      throw platform::Errore(platform::codici::NessunRecordCorrente,
                             platform::descrizioneErrore(platform::codici::NessunRecordCorrente));
    return use.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
           use.text(QStringLiteral("fs_dip_nome")).trimmed();
  } catch (const std::exception& e) {
    // The log line still names the id, with no name.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Dipendente"), e);
    return {};
  }
}

// Adds to Vet_Personale without clearing it, so Azzera has to come before a new run or the counts
// pile up.
void Personale_Documenti::Select_Da_Sit_Scol_Personale() {
  const QString nomeSub = QStringLiteral("Select_Da_Sit_Scol_Personale");
  // An empty reference date (a document of payment orders) counts as today: with no date every
  // employee who has left would count as present.
  const QString testoData = dataRiferimento_ ? dataRiferimento_() : QString();
  QDate riferimento = QDate::fromString(testoData, QStringLiteral("dd/MM/yyyy"));
  if (testoData.trimmed().isEmpty()) riferimento = ambiente_.oggi();
  // Reached by a text that is not blank but is no real date, such as 31/02 of a year. Nothing is
  // counted then.
  if (!riferimento.isValid()) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub,
                             platform::Errore(platform::codici::TipoNonCorrispondente,
                                              platform::descrizioneErrore(platform::codici::TipoNonCorrispondente),
                                              testoData));
    return;
  }
  QStringList codici;
  for (const QString& voce : scuole_ ? scuole_() : QStringList()) {
    if (voce.isEmpty()) continue;
    QString mec, mecd;
    Estrai_Cod_Meccanografico(mec, mecd, voce);
    // Both codes of an entry are accepted as the school of service.
    codici << mec << mecd;
  }
  try {
    // The services of one employee come together; among them, in the order they were entered.
    platform::db::Recordset sit = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fs_scol_prog"));
    // Holds the last employee counted. One id is enough because the query keeps an employee's
    // services together.
    QString ultimo;
    bool intestazione = false;
    for (; !sit.eof(); sit.moveNext()) {
      try {
        const QString id = sit.text(QStringLiteral("fs_scol_dip_id"));
        const QVariant inizio = sit.value(QStringLiteral("fd_scol_ini"));
        if (inizio.isNull())
          throw platform::Errore(platform::codici::UsoNonValidoNull,
                                 platform::descrizioneErrore(platform::codici::UsoNonValidoNull), id);
        // Both ends of the period are included: a service that starts or ends on the reference
        // date counts. A Null end means it is still open.
        if (inizio.toDate() > riferimento) continue;
        const QVariant fine = sit.value(QStringLiteral("fd_scol_end"));
        if (!fine.isNull() && fine.toDate() < riferimento) continue;
        const QString scuola = sit.text(QStringLiteral("fs_scol_sc_serv"));
        bool nostra = false;
        for (const QString& c : codici)
          if (c == scuola) nostra = true;
        if (!nostra) continue;
        const Servizio_Personale s{sit.value(QStringLiteral("fs_scol_doc_ata")), sit.value(QStringLiteral("fs_scol_liv")),
                                   sit.value(QStringLiteral("fs_scol_cat")),     sit.value(QStringLiteral("fs_scol_tposto")),
                                   sit.value(QStringLiteral("fs_scol_catted")),  sit.value(QStringLiteral("fn_scol_ore_cont")),
                                   sit.value(QStringLiteral("fn_scol_ore_comp")), sit.value(QStringLiteral("fs_scol_mans"))};
        const int k = Categoria_Personale(s);
        if (k == 0) continue;
        QString testo;
        // An employee is counted once, under the first service that has a category. With services
        // of categories 0, 5 and 33 in that order, the first is skipped, 5 is counted, and 33 only
        // gets a log row saying the employee was already present.
        if (id != ultimo) {
          ++Vet_Personale[std::size_t(k)];
          ultimo = id;
          testo = Etichetta_Categoria(k, s.mans);
        } else {
          testo = QStringLiteral("Dipendente non conteggiato già presente in Sit.Scol. :");
        }
        const QString nome = Leggi_Id_Dipendente(id);
        // The heading waits for the first row, so a count that finds nobody leaves the log
        // untouched.
        if (!intestazione) {
          risolutore_.Aggiungi_Riga_Log(Intestazione_Log_Personale);
          intestazione = true;
        }
        // The two-digit prefix makes the text order of the log follow the category number; without
        // the zero, 5 would come after 10.
        risolutore_.Aggiungi_Riga_Log(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) + QLatin1Char('-') + testo +
                                      id + QLatin1Char(' ') + nome);
      } catch (const platform::Errore& e) {
        // The bad service is reported and the loop goes on to the next record.
        shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

}  // namespace prints::budget_documents
