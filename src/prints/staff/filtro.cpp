// The record filter of the staff print and the selection lists it reads its codes from.

#include "platform/ambiente/ambiente.h"
#include "platform/text/value.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/valori.h"
#include "shell/avvio.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <functional>

namespace prints::staff {

namespace {

// Filtra_Selezioni cuts codes out of the list entries by this separator: in "AB - Text" the first
// "-" is at 3, and 3 - 1 leaves "AB". A code that itself held a "-" would be cut short.
const QString kSep = QStringLiteral(" - ");

// A comparison with a NULL column has no answer: std::nullopt.
using Risposta = std::optional<bool>;

// Works like OR in SQL: one true is enough even beside an unknown, false needs both sides known
// and false, and anything else stays unknown.
Risposta oppure(Risposta a, Risposta b) {
  if (a == true || b == true) return true;
  if (a == false && b == false) return false;
  return std::nullopt;
}

Risposta diverso(const std::optional<QString>& colonna, const char* valore) {
  if (!colonna) return std::nullopt;
  return *colonna != QLatin1String(valore);
}

Risposta uguale(const std::optional<QString>& colonna, const char* valore) {
  if (!colonna) return std::nullopt;
  return *colonna == QLatin1String(valore);
}

// The filter's errors: three are passed over, any other is shown with the question whether to go
// on; "No" stops the run.
class Errori_Filtro {
 public:
  Errori_Filtro(platform::Ambiente& ambiente) : ambiente_(ambiente) {}

  bool fermato() const { return fermato_; }

  // False when the person chose to stop.
  bool gestisci(const platform::Errore& e) {
    // The flag is only ever set, not cleared, so a "No" given inside a column read is still seen
    // by the checks that come later.
    if (!shell::Prosegui_Dopo_Errore_Filtro(ambiente_, QStringLiteral("Filtra_Selezioni"), e)) fermato_ = true;
    return !fermato_;
  }

  // A column of the current row; NULL gives nothing, a failed read an empty value.
  std::optional<QString> colonna(const platform::db::Recordset& rs, const QString& nome) {
    // The two results act differently in a test. NULL leaves the comparison without an answer,
    // which keeps the record; the empty text of a failed read is a known value, so diverso(…, "D")
    // is true for it and leaves the record out.
    try {
      const QVariant v = rs.value(nome);
      if (v.isNull()) return std::nullopt;
      return platform::text::valueToText(v);
    } catch (const platform::Errore& e) {
      gestisci(e);
      return QString();
    }
  }

  // A test: true when it leaves the record out. A test whose condition failed runs what it guards.
  bool scarta(const std::function<Risposta()>& condizione) {
    try {
      // An unknown answer counts as "do not leave out", as with a NULL document column when the
      // other half of the test is false.
      return condizione().value_or(false);
    } catch (const platform::Errore& e) {
      gestisci(e);
      return true;
    }
  }

 private:
  platform::Ambiente& ambiente_;
  bool fermato_ = false;
};

QString colonnaFissa(const std::optional<QString>& valore, int larghezza) {
  // Pads with blanks and also cuts, so the result is exactly larghezza characters; the positions
  // read by Filtra_Selezioni depend on it.
  return valore.value_or(QString()).leftJustified(larghezza, QLatin1Char(' '), true);
}

}  // namespace

// Runs the tests from the employee's own columns first and reads his services only if he passes
// them, which saves a query for those already out. esito ends as 0 (stays), 1 (left out) or 2 (run
// stopped), and the first test that decides returns at once.
void QVDISTDI::Filtra_Selezioni(int& esito) {
  esito = 0;
  Errori_Filtro errori(ambiente_);
  // Each test: the record stays (0), is left out (1), or the person stopped the run (2).
  const auto prova = [&](const std::function<Risposta()>& condizione) {
    // The stop is looked at before the result, because a failed condition also comes back as true
    // and would otherwise pass for a plain exclusion. True tells the caller to return, with esito
    // already set.
    const bool fuori = errori.scarta(condizione);
    if (errori.fermato()) {
      esito = 2;
      return true;
    }
    if (fuori) esito = 1;
    return fuori;
  };
  const auto col = [&](const char* nome) { return errori.colonna(Dip, QString::fromLatin1(nome)); };
  // colonna() cannot itself report that the person stopped, so this is asked after column reads
  // and before their values are used.
  const auto fermo = [&] {
    if (!errori.fermato()) return false;
    esito = 2;
    return true;
  };

  // Surname range: inclusive prefixes of "surname name".
  const QString nome =
      (col("fs_dip_cogn").value_or(QString()) + QStringLiteral(" ") + col("fs_dip_nome").value_or(QString()))
          .toUpper();
  if (fermo()) return;
  // Only as many characters as the bound has are compared. With "BI" and "RO", "ROSSI MARIO" gives
  // "RO", which is not above the bound, and stays; "RUSSO ANNA" gives "RU" and is left out. The
  // name is in capitals, so the bounds must be too.
  const QString da = Cod_In.text();
  const QString a = Cod_Fi.text();
  if (prova([&]() -> Risposta {
        return (!da.isEmpty() && nome.left(da.size()) < da) || (!a.isEmpty() && nome.left(a.size()) > a);
      }))
    return;

  // Entry 0 of a selection list means no choice, hence no test.
  if (Sesso_Sel.listIndex() > 0) {
    const std::optional<QString> sesso = col("fs_dip_sex");
    if (fermo()) return;
    const QString scelto = Sesso_Sel.text();
    if (prova([&]() -> Risposta {
          if (!sesso) return std::nullopt;
          return *sesso != scelto;
        }))
      return;
  }

  const std::optional<QString> docAta = col("fs_dip_doc_ata");
  const std::optional<QString> estraneo = col("fs_dip_estr_amm");
  if (fermo()) return;
  if (prova([&]() -> Risposta {
        // The conditions say who is left out: choice 1 keeps "D" and choice 2 keeps "A", both
        // without those marked "S" in the second column; choice 3 drops "S" and choice 4 drops
        // "N". Other choices drop nobody.
        switch (Scelta_P) {
          case 1: return oppure(diverso(docAta, "D"), uguale(estraneo, "S"));
          case 2: return oppure(diverso(docAta, "A"), uguale(estraneo, "S"));
          case 3: return uguale(estraneo, "S");
          case 4: return uguale(estraneo, "N");
          default: return false;
        }
      }))
    return;

  const std::optional<QString> sospeso = col("fs_dip_sosp");
  if (fermo()) return;
  if (prova([&]() -> Risposta {
        // A value of 1 keeps the suspended and 0 keeps the others; with any other value the column
        // is not tested.
        if (Sospesi.value() == 1) return uguale(sospeso, "0");
        if (Sospesi.value() == 0) return uguale(sospeso, "1");
        return false;
      }))
    return;

  // The bounds are "yyyymmdd" texts. Both empty, or eight zeros each, mean that no birth date was
  // asked for.
  const QString nascita = Data_Nascita_Dal + Data_Nascita_Al;
  if (!nascita.isEmpty() && nascita != QString(16, QLatin1Char('0'))) {
    // An employee without a birth date reads as an empty date, before every bound.
    QString b;
    try {
      const QVariant v = Dip.value(QStringLiteral("fd_dip_dnasc"));
      if (!v.isNull()) b = shell::RovesciaData(v.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const platform::Errore& e) {
      errori.gestisci(e);
      if (fermo()) return;
    }
    // Zero parts in the lower bound choose what is compared: the whole date, month and day, or the
    // month alone. From "00000315" to "00000420", a birth on "19800401" is compared as "0401" and
    // stays, whatever its year.
    const int anno = int(Valore_Iniziale(Data_Nascita_Dal.mid(0, 4)));
    const int mese = int(Valore_Iniziale(Data_Nascita_Dal.mid(4, 2)));
    const int giorno = int(Valore_Iniziale(Data_Nascita_Dal.mid(6, 2)));
    const auto fuoriIntervallo = [&](qsizetype da_, qsizetype n) {
      return b.mid(da_, n) < Data_Nascita_Dal.mid(da_, n) || b.mid(da_, n) > Data_Nascita_Al.mid(da_, n);
    };
    if (prova([&]() -> Risposta {
          if (anno != 0 && mese != 0 && giorno != 0) return b < Data_Nascita_Dal || b > Data_Nascita_Al;
          if (anno == 0 && mese != 0 && giorno != 0) return fuoriIntervallo(4, 4);
          if (anno == 0 && mese != 0 && giorno == 0) return fuoriIntervallo(4, 2);
          return false;
        }))
      return;
  }

  // This year stands for no choice of year: the record stays, and the tests on services below are
  // not made.
  if (Anno_Sc1.text() == QLatin1String("9999")) return;

  int salta = 1;
  int conta = 0;
  QStringList servizi;
  Leggi_Servizi_Anno(salta, servizi, conta);
  // Without a service in the chosen year the employee is left out, even if no school,
  // qualification or appointment type was picked.
  if (salta == 1) {
    esito = 1;
    return;
  }
  // Whether some service of the year answers; a failing comparison counts as a match.
  const auto cerca = [&](const std::function<bool(const QString&)>& corrisponde) {
    for (const QString& voce : servizi) {
      try {
        if (corrisponde(voce)) return true;
      } catch (const platform::Errore& e) {
        errori.gestisci(e);
        return true;
      }
    }
    return false;
  };

  // A chosen school decides alone; the order is looked at only when no school is selected.
  const QString scuola = Scuola_Sel.listIndex() > 0 ? Scuola_Sel.text() : QString();
  const QString ordine = Ord_Sel.listIndex() > 0 ? Ord_Sel.text() : QString();
  if (!scuola.isEmpty()) {
    // The school's code is the last part of its list entry, as Leggi_Scuole_Istituto builds it, so
    // it is taken from the right.
    const QString codice = scuola.right(10);
    if (!cerca([&](const QString& v) { return v.mid(0, 10).trimmed() == codice; })) esito = 1;
  } else if (!ordine.isEmpty()) {
    const QString codice = ordine.trimmed();
    if (!cerca([&](const QString& v) { return v.mid(28, 2) == codice; })) esito = 1;
  }
  if (fermo() || esito == 1) return;

  const QString qualifica = Qualifica_Sel.listIndex() > 0 ? Qualifica_Sel.text() : QString();
  if (!qualifica.isEmpty()) {
    const QString codice = qualifica.left(qualifica.indexOf(QLatin1Char('-')) - 1);
    if (!cerca([&](const QString& v) { return v.mid(10, 10).trimmed() == codice; })) esito = 1;
  }
  if (fermo() || esito == 1) return;

  const QString nomina = Tipo_Nomina_Sel.listIndex() > 0 ? Tipo_Nomina_Sel.text() : QString();
  if (nomina.isEmpty()) return;
  const QString codice = nomina.left(nomina.indexOf(QLatin1Char('-')) - 1);
  const bool trovato = cerca([&](const QString& v) { return v.mid(20, 8).trimmed() == codice; });
  if (fermo()) return;
  // The same search serves both ways: with the box at 0 a match is required, at 1 a match leaves
  // the record out.
  if (Escludi_Tp_No.value() == 0 && !trovato) esito = 1;
  if (Escludi_Tp_No.value() == 1 && trovato) esito = 1;
}

// Turns the services of the year into 30-character entries for the searches above: school at 0,
// level at 10, appointment type at 20 and order at 28. salta stays 1 unless at least one entry is
// made.
void QVDISTDI::Leggi_Servizi_Anno(int& salta, QStringList& Servizi_Anno, int& conta) {
  salta = 1;
  conta = 0;
  Servizi_Anno.clear();
  const QString anno1 = Anno_Sc1.text();
  // The school year runs from 1 September to 31 August: 2023 and 2024 give "20230901" and
  // "20240831".
  const QString inizioAnno = anno1 + QStringLiteral("0901");
  const QString fineAnno = Anno_Sc2.text() + QStringLiteral("0831");
  try {
    Use = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? ORDER BY fd_scol_ini"),
        {Dip.value(QStringLiteral("fs_dip_id"))});
    for (; !Use.eof(); Use.moveNext()) {
      try {
        const QString annoServizio = Use.text(QStringLiteral("fs_scol_anno1"));
        const QVariant fine = Use.value(QStringLiteral("fd_scol_end"));
        // A service belongs to the year in one of three ways: it carries that year, it has no end
        // and began in an earlier one, or it ends inside the school year. One from 2021 that ended
        // on 15/10/2023 thus counts for 2023.
        bool dellAnno = annoServizio == anno1;
        if (!dellAnno && fine.isNull()) dellAnno = annoServizio < anno1;
        if (!dellAnno && !fine.isNull()) {
          const QString dataFine = shell::RovesciaData(fine.toDate().toString(QStringLiteral("dd/MM/yyyy")));
          dellAnno = dataFine >= inizioAnno && dataFine <= fineAnno;
        }
        if (!dellAnno) continue;
        const auto valore = [this](const char* nome) -> std::optional<QString> {
          const QVariant v = Use.value(QString::fromLatin1(nome));
          if (v.isNull()) return std::nullopt;
          return platform::text::valueToText(v);
        };
        QString voce = colonnaFissa(valore("fs_scol_sc_serv"), 10) + colonnaFissa(valore("fs_scol_liv"), 10) +
                       colonnaFissa(valore("fs_scol_cat"), 10);
        // A NULL order counts as "EE". It is laid over the last two of the type's ten characters,
        // which is why the search reads only eight for the type.
        const QString ordine = valore("fs_scol_ord_sc").value_or(QStringLiteral("EE")).left(2);
        voce.replace(28, ordine.size(), ordine);
        Servizi_Anno << voce;
        ++conta;
        salta = 0;
      } catch (const platform::Errore& e) {
        // Caught inside the loop, so a row that cannot be read is reported and the next ones still
        // count.
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Servizi_Anno"), e);
      }
    }
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Servizi_Anno"), e);
  }
  // Use is shared by the reading methods here, so it is closed after a failure as well.
  if (Use.isOpen()) Use.close();
}

void QVDISTDI::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  Scuola_Sel.clear();
  Ord_Sel.clear();
  // The blank first entry is the "no choice" that the filter recognises by index 0; the same holds
  // for the other selection lists.
  Scuola_Sel.addItem(QString());
  Ord_Sel.addItem(QString());
  try {
    // The main school's texts are the start-up's; a window only fills them when nothing read them.
    if (g.Cod_Fis_Scuola.isEmpty()) shell::Leggi_Scuola_Principale(ambiente_);
    Use = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !Use.eof(); Use.moveNext()) {
      Scuola_Sel.addItem(
          Use.text(QStringLiteral("fs_user_id")) + kSep + Use.text(QStringLiteral("fs_user_tipo")) + kSep +
          Use.text(QStringLiteral("fs_user_nome")) + kSep + Use.text(QStringLiteral("fs_user_cod_mec")));
      const QString ordine = Use.text(QStringLiteral("fs_user_ordine"));
      // Several schools can share an order; it is listed once, where it first appears.
      if (Ord_Sel.findItem(ordine) < 0) Ord_Sel.addItem(ordine);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Done after the catch, so a failed query still leaves the lists on the blank entry, with
  // whatever had been read.
  Ord_Sel.setListIndex(0);
  Scuola_Sel.setListIndex(0);
  if (Use.isOpen()) Use.close();
}

void QVDISTDI::Leggi_Qual_Retrib() {
  Qualifica_Sel.clear();
  Qualifica_Sel.addItem(QString());
  try {
    Use = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_cnl_cod_liv ORDER BY fs_liv_id"));
    for (; !Use.eof(); Use.moveNext()) {
      // Levels of arrears are not qualifications one filters by.
      if (Use.isNull(QStringLiteral("fs_liv_desc"))) continue;
      const QString descrizione = Use.text(QStringLiteral("fs_liv_desc"));
      // Compared in capitals, so the prefix is found however the description is written.
      if (descrizione.toUpper().startsWith(QLatin1String("ARRETRATI"))) continue;
      Qualifica_Sel.addItem(Use.text(QStringLiteral("fs_liv_id")) + kSep + descrizione);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Qual_Retrib"), e);
  }
  Qualifica_Sel.setListIndex(0);
  if (Use.isOpen()) Use.close();
}

void QVDISTDI::Leggi_Tipi_Nomine() {
  Tipo_Nomina_Sel.clear();
  Tipo_Nomina_Sel.addItem(QString());
  try {
    Use = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_id"));
    for (; !Use.eof(); Use.moveNext())
      Tipo_Nomina_Sel.addItem(Use.text(QStringLiteral("fs_tnom_id")) + kSep +
                              Use.text(QStringLiteral("fs_tnom_desc")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Tipo_Nomina_Sel.setListIndex(0);
  if (Use.isOpen()) Use.close();
}

}  // namespace prints::staff
