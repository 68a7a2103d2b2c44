// The record filter of the student prints: its frame, the surname range, the attendance state,
// class, year of course, section and course, and the personal-data selection.

#include "prints/students/filtro_alunni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/codici_alunni.h"
#include "prints/students/definizioni_alunni.h"
#include "prints/students/filtro_verifiche.h"
#include "prints/students/letture_curricolo.h"
#include "prints/students/qvalstal.h"
#include "shell/date.h"
#include "shell/numeri.h"
#include "students/letture_codici.h"

namespace prints::students {

using ::students::Leggi_id_Alunno_Handicap;
using ::students::Leggi_Id_Stato;

namespace {

using filtro::colonna;
using filtro::numero;
using filtro::pos;

const QString kItalia = QStringLiteral("0001");

// The student's date of birth as eight digits year, month, day; nothing when it is not known.
std::optional<QString> nascita(const platform::db::Recordset& alu) {
  const std::optional<QString> data = colonna(alu, QStringLiteral("fd_alu_dtn"));
  if (!data || data->isEmpty()) return std::nullopt;
  return shell::RovesciaData(data->left(10));
}

// Whether the birth-date range of the personal-data selection leaves the student out. The form of
// the first date decides what is compared: a full date the whole date, a day and month without a
// year the day of the year, a month alone the month; any other form sets no range.
bool fuoriDataNascita(const QString& primo, const QString& ultimo, const std::optional<QString>& data) {
  const auto zero = [](const QString& parte) { return shell::Valore_Iniziale(parte) == 0; };
  const bool anno = !zero(primo.mid(0, 4));
  const bool mese = !zero(primo.mid(4, 2));
  const bool giorno = !zero(primo.mid(6, 2));
  int da = 0;
  int lunghezza = 0;
  if (anno && mese && giorno) {
    lunghezza = 8;
  } else if (!anno && mese && giorno) {
    da = 4;
    lunghezza = 4;
  } else if (!anno && mese && !giorno) {
    da = 4;
    lunghezza = 2;
  } else {
    return false;
  }
  // A student whose date of birth is not known cannot be shown to be inside the range.
  if (!data) return true;
  const QString nato = data->mid(da, lunghezza);
  return nato < primo.mid(da, lunghezza) || nato > ultimo.mid(da, lunghezza);
}

}  // namespace

void FiltraSelezioni(QVALSTAL& f, int& Salta, QString& Vlc, int& id) {
  Salta = 0;
  int ok = 0;
  QString Id_Corso;
  int Flag_Att = 0;
  filtro::Verifiche v(f.ambiente());
  platform::db::Recordset& alu = f.Alu;

  const auto chiudiSit = [&f, &v] {
    v.passo([&f] {
      if (f.Sit.isOpen()) f.Sit.close();
    });
  };
  // A test: when the student fails it he is left out (Sit closed first when asked), and the
  // filter ends; it ends too when the person stopped the run.
  const auto esclude = [&](const std::function<bool()>& condizione, bool chiudi = false) {
    if (v.fallisce(condizione)) {
      if (v.fermato()) {
        Salta = 2;
        return true;
      }
      if (chiudi) chiudiSit();
      Salta = v.fermato() ? 2 : 1;
      return true;
    }
    if (v.fermato()) {
      Salta = 2;
      return true;
    }
    return false;
  };
  const auto fermo = [&] {
    if (!v.fermato()) return false;
    Salta = 2;
    return true;
  };

  // 1. Surname range: only as many characters as a bound has are compared.
  if (esclude([&] {
        const QString chiave =
            (Testo_Di(alu, "fs_alu_cogn") + QLatin1Char(' ') + Testo_Di(alu, "fs_alu_nome")).toUpper();
        const QString da = f.Cod_In.text();
        const QString a = f.Cod_Fi.text();
        return (!da.isEmpty() && chiave.left(da.size()) < da) || (!a.isEmpty() && chiave.left(a.size()) > a);
      }))
    return;

  // 2. Attendance state.
  const QString stato = f.Stato_Selezionato;
  if (stato == QLatin1String("1") || stato == QLatin1String("0")) {
    // The class or course test below leaves out every student of another class or course.
    Leggi_Curricolo_Alunni(f, ok, Id_Corso, Flag_Att, true);
    const int escluso = stato == QLatin1String("1") ? 0 : 1;
    if (ok == 1 || Flag_Att == escluso) {
      Salta = 1;
      return;
    }
  } else if (stato == QLatin1String("2")) {
    Flag_Att = -1;
    Leggi_Curricolo_Alunni(f, ok, Id_Corso, Flag_Att);
    if (ok == 0) {
      chiudiSit();
      Salta = fermo() ? 2 : 1;
      return;
    }
    Leggi_Iscrizioni_Alunni(f, ok, Id_Corso, Flag_Att);
    if (ok == 1) {
      Salta = 1;
      return;
    }
  } else if (stato == QLatin1String("3")) {
    Flag_Att = -1;
    Leggi_Curricolo_Alunni(f, ok, Id_Corso, Flag_Att);
    if (ok == 0) {
      Salta = 1;
      return;
    }
    Flag_Att = -1;
    Leggi_Iscrizioni_Alunni(f, ok, Id_Corso, Flag_Att);
    if (ok == 0) {
      Salta = 1;
      return;
    }
    Flag_Att = -1;
  }

  // 3. Class, or year of course and section, on the school situation of the selected year.
  const bool classeScelta = !f.Classe_Sel.text().isEmpty();
  if (shell::Valore_Iniziale(stato) < 2) {
    if (classeScelta) {
      if (esclude(
              [&] {
                const int indice = f.Classe_Sel.listIndex();
                if (indice < 0 || indice >= int(f.Id_Classi.size()))
                  throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
                const std::optional<QString> classe = colonna(f.Sit, QStringLiteral("fs_sit_cla_id"));
                return classe && *classe != f.Id_Classi[std::size_t(indice)];
              },
              true))
        return;
      chiudiSit();
      if (fermo()) return;
    } else if (!f.Anno.text().isEmpty() || !f.Sez.text().isEmpty()) {
      if (esclude(
              [&] {
                const QString annoCorso = f.Anno.text();
                const QString sezione = f.Sez.text();
                if (!annoCorso.isEmpty()) {
                  const std::optional<double> anno = numero(f.Sit, QStringLiteral("fi_sit_cso_anno"));
                  if (anno && *anno != shell::Valore_Iniziale(annoCorso)) return true;
                }
                if (!sezione.isEmpty()) {
                  const std::optional<QString> sez = colonna(f.Sit, QStringLiteral("fs_sit_sez"));
                  if (sez && sez->toUpper() != sezione) return true;
                }
                return false;
              },
              true))
        return;
      chiudiSit();
      if (fermo()) return;
    }
  }

  // 4. Course: of the school situation under "0" and "1", of the enrolment under "2".
  const QString corso = f.Corso_Sel.text();
  if (!corso.isEmpty() && (stato == QLatin1String("2") || !classeScelta)) {
    if (esclude([&] { return corso.left(4) != Id_Corso; })) return;
  }

  // 5. Personal data.
  const QString s0 = f.Arrays.Selezioni_Stampa[0];
  if (s0 != Selezione_Anagrafica_Vuota()) {
    const auto diverso = [&alu](const char* nome, const QString& scelto) {
      const std::optional<QString> valore = colonna(alu, QString::fromLatin1(nome));
      return valore && *valore != scelto;
    };
    const QString sesso = pos(s0, 1, 1);
    if (esclude([&] { return sesso != QLatin1String("0") && diverso("fs_alu_sex", sesso); })) return;

    if (pos(s0, 40, 40) == QLatin1String("1")) {
      QString codice;
      v.passo(
          [&] { Leggi_id_Alunno_Handicap(f.ambiente(), alu.text(QStringLiteral("fs_alu_id")), codice, 2); });
      if (fermo()) return;
      if (esclude([&] { return codice.isEmpty(); })) return;
    }

    const QString area = pos(s0, 2, 2);
    if (area == QLatin1String("3") || area == QLatin1String("4")) {
      if (esclude([&] {
            const std::optional<QString> paese = colonna(alu, QStringLiteral("fs_alu_citt_id"));
            if (!paese) return false;
            return area == QLatin1String("3") ? *paese != kItalia : *paese == kItalia;
          }))
        return;
    } else if (area != QLatin1String("0")) {
      if (esclude([&] {
            const std::optional<QString> paese = colonna(alu, QStringLiteral("fs_alu_citt_id"));
            // Without a citizenship the area cannot be told: the student is left out.
            if (!paese) return true;
            QString flag;
            Leggi_Id_Stato(f.ambiente(), *paese, 3, flag);
            return area != flag;
          }))
        return;
    }

    struct Codice {
      int da;
      int a;
      const char* colonna;
    };
    for (const Codice& c : {Codice{3, 6, "fs_alu_citt_id"}, Codice{7, 10, "fs_alu_cn_id"},
                            Codice{11, 14, "fs_alu_com_id"}, Codice{15, 19, "fs_alu_cap"}}) {
      const QString scelto = pos(s0, c.da, c.a);
      if (esclude([&] {
            return scelto != QString(scelto.size(), QLatin1Char('0')) && diverso(c.colonna, scelto);
          }))
        return;
    }
    // The hamlet: a student without one differs from any hamlet chosen.
    const QString frazione = pos(s0, 20, 23);
    if (esclude([&] {
          return frazione != QLatin1String("0000") && alu.text(QStringLiteral("fs_alu_fraz_id")) != frazione;
        }))
      return;

    if (pos(s0, 24, 39) != QString(16, QLatin1Char('0'))) {
      if (esclude([&] { return fuoriDataNascita(pos(s0, 24, 31), pos(s0, 32, 39), nascita(alu)); })) return;
    }

    const QString statoCivile = pos(s0, 41, 41);
    if (esclude([&] { return statoCivile != QLatin1String(" ") && diverso("fs_alu_st_civ", statoCivile); }))
      return;

    const QString distretto = pos(s0, 42, 45).trimmed();
    if (esclude([&] {
          if (distretto.isEmpty()) return false;
          const std::optional<QString> valore = colonna(alu, QStringLiteral("fs_alu_dis"));
          return !valore || *valore != distretto;
        }))
      return;
  }

  // 6 and 7. The school situation, by the curriculum and miscellaneous selections.
  filtro::Filtra_Situazione(f, v, Salta, Vlc, id, ok, Id_Corso, Flag_Att);
  if (v.fermato()) Salta = 2;
}

}  // namespace prints::students
