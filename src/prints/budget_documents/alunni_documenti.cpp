/*
 * Counts the classes and pupils of a school year by grade, then turns the counts into the values
 * of numeric document codes. Collega hooks both halves onto branch 7: the source step scans the
 * curriculum rows and fills two tables, and the value step reads them without touching the
 * database. Grade 0 is AA, 1 to 5 EE, 6 to 8 MM and 9 to 13 the rest. The list of classes met
 * keeps a class from being counted twice and carries its type to the pupil counts. The scan adds
 * to what is already there, so the tables must be cleared before it is run again.
 */
#include "prints/budget_documents/alunni_documenti.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QDate>

namespace prints::budget_documents {

namespace {

const QString Sub_Curricolo_Alunni = QStringLiteral("Select_Da_Curricolo_Alunni");
const QString Intestazione_Log_Curricolo =
    QStringLiteral("AA###########DATI GENERALI DA CURRICOLO ALUNNI###########");

// Each default is also a type that tipoNoto accepts for the same order, so Leggi_Id_Classe cannot
// return a type the column choices do not cover.
QString tipoPredefinito(const QString& ordine) {
  if (ordine == QLatin1String("AA")) return QStringLiteral("ON");
  if (ordine == QLatin1String("SS")) return QStringLiteral("CD");
  return QStringLiteral("OB");
}

bool tipoNoto(const QString& ordine, const QString& tipo) {
  if (ordine == QLatin1String("AA")) return tipo == QLatin1String("ON") || tipo == QLatin1String("OR");
  if (ordine == QLatin1String("SS")) return tipo == QLatin1String("CD") || tipo == QLatin1String("CS");
  return tipo == QLatin1String("OB") || tipo == QLatin1String("OF") || tipo == QLatin1String("MD");
}

platform::Errore fuoriIntervallo() {
  return platform::Errore(platform::codici::IndiceFuoriIntervallo,
                          platform::descrizioneErrore(platform::codici::IndiceFuoriIntervallo));
}

// Up to 15 significant digits without trailing zeros and with a decimal point: 45 / 2 gives
// "22.5", 40 / 2 gives "20".
QString numero(double v) { return QString::number(v, 'g', 15); }

}  // namespace

Alunni_Documenti::Alunni_Documenti(platform::Ambiente& ambiente, Risolutore_Bilancio& risolutore,
                                   std::function<QString()> annoSc1, std::function<QString()> dataRiferimento)
    : ambiente_(ambiente),
      risolutore_(risolutore),
      annoSc1_(std::move(annoSc1)),
      dataRiferimento_(std::move(dataRiferimento)) {
  // The member initialisers leave Vet_Alunni at 0, which would read as "counted, none found"; this
  // sets the -1 that stands for never counted.
  Azzera();
}

void Alunni_Documenti::Collega(Rami_Codici& rami) {
  // Both closures hold this object by pointer, so it must outlive the branches.
  rami[7].sorgenti = [this] { Select_Da_Curricolo_Alunni(); };
  rami[7].valore = [this](int codice, int, const QString&) { return Valore(codice); };
}

// The three members go together: a class left in Lista_Classi would not be counted again in a
// cleared Vet_Classi.
void Alunni_Documenti::Azzera() {
  for (auto& r : Vet_Classi) r.fill(0);
  for (auto& r : Vet_Alunni) r.fill(-1);
  Lista_Classi.clear();
}

// A grade outside 0 to 13 is reported and left out of the counts. The column is not checked, so
// callers must pass a valid one; the scan uses 4 to 9.
void Alunni_Documenti::conta(int g, int colonna) {
  if (g < 0 || g > 13) {
    shell::Mostra_Errore_Sub(ambiente_, Sub_Curricolo_Alunni, fuoriIntervallo());
    return;
  }
  int& v = Vet_Alunni[std::size_t(g)][std::size_t(colonna)];
  // The first count goes from -1 straight to 1, since -1 marks an empty element and is not a
  // number to add to.
  v = v < 0 ? 1 : v + 1;
}

// Two lookups: the class row of the year gives a time frame id, and that id with the order gives
// the description holding the type. A missing row, a null id, an unknown ending or a database
// error all end in the order's default, so the caller needs no error path.
QString Alunni_Documenti::Leggi_Id_Classe(const QString& ordine, const QString& scuola, const QString& classe) {
  try {
    platform::db::Recordset use = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_classi_Tf_id FROM tb_alu_classi WHERE fs_classi_sc_id = ? AND fs_classi_id = ? "
                       "AND fs_classi_as = ?"),
        {scuola, classe, annoSc1_ ? annoSc1_().trimmed() : QString()});
    if (use.eof() || use.isNull(QStringLiteral("fs_classi_Tf_id"))) return tipoPredefinito(ordine);
    const QString tf = use.text(QStringLiteral("fs_classi_Tf_id")).toUpper();
    platform::db::Recordset tfs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_tf_desc FROM tb_alu_tf WHERE fs_tf_os = ? AND fs_tf_id = ?"), {ordine, tf});
    if (tfs.eof()) return tipoPredefinito(ordine);
    // Trailing blanks go first, or they would be taken as the last two characters. A description
    // ending in "of " gives "OF", which is accepted for EE and MM but replaced by "CD" for SS.
    const QString tipo = tfs.text(QStringLiteral("fs_tf_desc")).trimmed().right(2).toUpper();
    return tipoNoto(ordine, tipo) ? tipo : tipoPredefinito(ordine);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Classe"), e);
    return tipoPredefinito(ordine);
  }
}

void Alunni_Documenti::Select_Da_Curricolo_Alunni() {
  const QString testoData = dataRiferimento_ ? dataRiferimento_() : QString();
  // An empty reference date (a document of payment orders) counts as today: with no date every
  // pupil who has left would count as present.
  QDate riferimento = QDate::fromString(testoData, QStringLiteral("dd/MM/yyyy"));
  if (testoData.trimmed().isEmpty()) riferimento = ambiente_.oggi();
  // A text that is not a date stops the scan before the first row, leaving the tables as they
  // were.
  if (!riferimento.isValid()) {
    shell::Mostra_Errore_Sub(
        ambiente_, Sub_Curricolo_Alunni,
        platform::Errore(platform::codici::TipoNonCorrispondente,
                         platform::descrizioneErrore(platform::codici::TipoNonCorrispondente), testoData));
    return;
  }
  bool intestazione = false;
  try {
    // The rows of one pupil come together; among them, in the order they were entered.
    platform::db::Recordset sit = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_as = ? ORDER BY fs_sit_alu_id, fs_sit_progr"),
        {annoSc1_ ? annoSc1_().trimmed() : QString()});
    QString precedente;
    for (; !sit.eof(); sit.moveNext()) {
      // A platform error in one row is shown and the scan goes on with the next row; other
      // exceptions reach the outer handler and end it.
      try {
        const QString alunno = sit.text(QStringLiteral("fs_sit_alu_id"));
        QString ordine = sit.text(QStringLiteral("fs_sit_cso_id")).left(2);
        // Whatever is not AA, EE or MM counts as SS, including an empty course id.
        if (ordine != QLatin1String("AA") && ordine != QLatin1String("EE") && ordine != QLatin1String("MM"))
          ordine = QStringLiteral("SS");
        int g = 0;
        if (ordine != QLatin1String("AA")) {
          const QVariant anno = sit.value(QStringLiteral("fi_sit_cso_anno"));
          // Without a course year there is no grade, so the row is skipped before its class is
          // listed. The pupil is not remembered either, and a later row of the same pupil can
          // still count.
          if (anno.isNull()) continue;
          // Shifts the course year into one run of grades: year 2 of MM becomes 7, year 1 of SS
          // becomes 9.
          g = anno.toInt() + (ordine == QLatin1String("EE") ? 0 : ordine == QLatin1String("MM") ? 5 : 8);
        }
        const QString scuola = sit.text(QStringLiteral("fs_sit_sc_id"));
        const QString classe = sit.text(QStringLiteral("fs_sit_cla_id"));
        QString voce;
        // The comparison starts at position 4, past the two letters of the type and the "00",
        // because the type is not known until the class has been looked up.
        for (const QString& v : Lista_Classi)
          if (v.mid(4) == scuola + classe) {
            voce = v;
            break;
          }
        // The first row met for a class fixes its type and the grade it is counted under; later
        // rows reuse the entry and spare the two queries.
        if (voce.isEmpty()) {
          const QString tipo = Leggi_Id_Classe(ordine, scuola, classe);
          voce = tipo + QStringLiteral("00") + scuola + classe;
          Lista_Classi << voce;
          // Columns by type: AA has OR in 0 and ON in 1, SS has CD in 0 and CS in 1, EE and MM
          // have OB in 0, OF in 1 and MD in 2. Column 3 holds the total.
          int c = 1;
          if (ordine == QLatin1String("AA")) c = tipo == QLatin1String("OR") ? 0 : 1;
          else if (ordine == QLatin1String("SS")) c = tipo == QLatin1String("CD") ? 0 : 1;
          else c = tipo == QLatin1String("OB") ? 0 : tipo == QLatin1String("OF") ? 1 : 2;
          if (g < 0 || g > 13) {
            shell::Mostra_Errore_Sub(ambiente_, Sub_Curricolo_Alunni, fuoriIntervallo());
          } else {
            ++Vet_Classi[std::size_t(g)][3];
            ++Vet_Classi[std::size_t(g)][std::size_t(c)];
          }
        }
        // Adjacent rows are enough for this test because the query sorts by pupil. It comes after
        // the class step, so the class of a second curriculum is still counted.
        if (alunno == precedente) {
          // A second curriculum of the pupil just counted: listed, not counted again.
          QString nome;
          // A failed name lookup has its own handler, so the pupil is still logged, with the id
          // and no name.
          try {
            platform::db::Recordset use = ambiente_.connessione().query(
                QStringLiteral("SELECT fs_alu_cogn, fs_alu_nome FROM tb_alu_alunni WHERE fs_alu_id = ?"), {alunno});
            if (use.eof())
              throw platform::Errore(platform::codici::NessunRecordCorrente,
                                     platform::descrizioneErrore(platform::codici::NessunRecordCorrente));
            nome = use.text(QStringLiteral("fs_alu_cogn")).trimmed() + QLatin1Char(' ') +
                   use.text(QStringLiteral("fs_alu_nome")).trimmed();
          } catch (const std::exception& e) {
            shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Alunno"), e);
          }
          // The heading is written before the first double curriculum of the scan, and not at all
          // when there is none.
          if (!intestazione) {
            risolutore_.Aggiungi_Riga_Log(Intestazione_Log_Curricolo);
            intestazione = true;
          }
          risolutore_.Aggiungi_Riga_Log(QStringLiteral("AA-Alunno con doppio curricolo, conteggiato una sola volta:") +
                                        alunno + QLatin1Char(' ') + nome);
          continue;
        }
        // Enrolled pupils go in column 4, except those of CS classes in SS, who go in 5. This
        // count does not depend on whether the pupil is still present.
        const int iscritti = ordine == QLatin1String("SS") && voce.left(2) == QLatin1String("CS") ? 5 : 4;
        conta(g, iscritti);
        const QVariant trasf = sit.value(QStringLiteral("fd_sit_dt_trasf"));
        const QString attivo = sit.text(QStringLiteral("fs_sit_flg_act"));
        // Flag "1" means present. With flag "0" the pupil still counts if the transfer falls after
        // the reference date; a transfer on that very day, or no transfer date, means absent.
        const bool presente = attivo == QLatin1String("1") ||
                              (attivo == QLatin1String("0") && !trasf.isNull() && trasf.toDate() > riferimento);
        if (presente) {
          // These are the fifth and sixth characters of school id plus class id. The column of a
          // present pupil follows them and not the order taken from the course id.
          const QString p = voce.mid(8, 2);
          const QString y = voce.left(2);
          int c = iscritti;
          if (p == QLatin1String("AA")) {
            c = y == QLatin1String("OR") ? 5 : 6;
          } else if (p == QLatin1String("EE") || p == QLatin1String("MM")) {
            if (y == QLatin1String("OB")) c = 5;
            else if (y == QLatin1String("OF")) c = 6;
            else if (y == QLatin1String("MD")) c = 7;
          } else {
            c = y == QLatin1String("CD") ? 6 : 7;
          }
          conta(g, c);
          // Column 8 totals the present pupils of the grade whatever their class type.
          conta(g, 8);
          platform::db::Recordset shd = ambiente_.connessione().query(
              QStringLiteral("SELECT fs_shd_hd_id FROM tb_alu_shd WHERE fs_shd_alu_id = ?"), {alunno});
          // The test looks at the first row found, so a pupil with several rows adds 1 to column
          // 9.
          if (!shd.eof() && !shd.text(QStringLiteral("fs_shd_hd_id")).isEmpty()) conta(g, 9);
        }
        // Set last, once the row has been counted in full.
        precedente = alunno;
      } catch (const platform::Errore& e) {
        shell::Mostra_Errore_Sub(ambiente_, Sub_Curricolo_Alunni, e);
      }
    }
  } catch (const std::exception& e) {
    // What was counted before the failure stays in the tables.
    shell::Mostra_Errore_Sub(ambiente_, Sub_Curricolo_Alunni, e);
  }
}

// Finds the block of the code, then uses the offset k inside it: 0 to 3 are class counts, 4 to 9
// pupil counts, 10 and above differences and means. Codes with no meaning give nullopt.
std::optional<Valore_Campo> Alunni_Documenti::Valore(int codice) const {
  const auto C = [this](int g, int k) { return Vet_Classi[std::size_t(g)][std::size_t(k)]; };
  const auto A = [this](int g, int k) { return std::max(0, Vet_Alunni[std::size_t(g)][std::size_t(k)]); };
  const auto intero = [](int v) { return Valore_Campo{QString::number(v), 1, true}; };
  // The caller chooses the text for a zero divisor: single grades pass "0", section totals " 0"
  // with a leading blank.
  const auto media = [](double num, double den, const QString& zero) {
    return Valore_Campo{den > 0 ? numero(num / den) : zero, 2, true};
  };

  // The block of the code: a grade g, or a section total over grades da..a.
  int base = 0, g = -1, da = 0, a = -1;
  // Blocks are 20 codes wide, with the section totals at 220, 300 and 420 set between the grades.
  // Code 265 gives (265 - 240) / 20 + 6 = grade 7.
  if (codice >= 100 && codice < 220) g = (codice - 100) / 20;
  else if (codice >= 220 && codice < 240) da = 1, a = 5, base = 220;
  else if (codice >= 240 && codice < 300) g = (codice - 240) / 20 + 6;
  else if (codice >= 300 && codice < 320) da = 6, a = 8, base = 300;
  else if (codice >= 320 && codice < 420) g = (codice - 320) / 20 + 9;
  else if (codice >= 420 && codice <= 433) da = 9, a = 13, base = 420;
  else return std::nullopt;

  if (g >= 0) {
    // Steps over the total blocks lying before the grade: grade 7 starts at 100 + 20 * 8 = 260, so
    // code 265 has k = 5.
    base = g <= 5 ? 100 + 20 * g : g <= 8 ? 100 + 20 * (g + 1) : 100 + 20 * (g + 2);
    const int k = codice - base;
    const bool superiore = g >= 9;
    if (k <= 3) return intero(C(g, k));
    if (k <= 9) {
      const int v = Vet_Alunni[std::size_t(g)][std::size_t(k)];
      return Valore_Campo{v < 0 ? QString() : QString::number(v), 1, true};
    }
    if (k == 10) {
      if (g == 0) return std::nullopt;
      // Enrolled less present. From grade 9 up the two types are kept apart, so this code covers
      // column 4 against 6, and code 12 of the block does the same for CS.
      return intero(A(g, 4) - A(g, superiore ? 6 : 8));
    }
    // Present pupils per class; from grade 9 up, CD pupils over CD classes.
    if (k == 11) return superiore ? media(A(g, 6), C(g, 0), QStringLiteral("0")) : media(A(g, 8), C(g, 3), QStringLiteral("0"));
    if (superiore && k == 12) return intero(A(g, 5) - A(g, 7));
    if (superiore && k == 13) return media(A(g, 7), C(g, 1), QStringLiteral("0"));
    return std::nullopt;
  }

  const int k = codice - base;
  const bool superiore = base == 420;
  const auto sommaC = [&](int col) {
    int s = 0;
    for (int x = da; x <= a; ++x) s += C(x, col);
    return s;
  };
  const auto sommaA = [&](int col) {
    int s = 0;
    for (int x = da; x <= a; ++x) s += A(x, col);
    return s;
  };
  if (k <= 3) return intero(sommaC(k));
  // Goes through A, so a grade never counted adds 0 and a total is never blank, unlike the single
  // grades.
  if (k <= 9) return intero(sommaA(k));
  if (k == 10) return intero(sommaA(4) - sommaA(superiore ? 6 : 8));
  // Divides the sums and does not average the grades' means: 20 pupils in 1 class and 30 in 2 give
  // 50 / 3, not 17.5.
  if (k == 11)
    return superiore ? media(sommaA(6), sommaC(0), QStringLiteral(" 0")) : media(sommaA(8), sommaC(3), QStringLiteral(" 0"));
  if (superiore && k == 12) return intero(sommaA(5) - sommaA(7));
  if (superiore && k == 13) return media(sommaA(7), sommaC(1), QStringLiteral(" 0"));
  return std::nullopt;
}

}  // namespace prints::budget_documents
