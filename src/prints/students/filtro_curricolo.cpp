// The record filter of the student prints on the school situation: the selections of the
// curriculum dialog (element 1 of Selezioni_Stampa), with the substitution mode of its "Altri
// Filtri", and those of the miscellaneous dialog (element 2).

#include "platform/ambiente/ambiente.h"
#include "prints/students/filtro_verifiche.h"
#include "prints/students/letture_curricolo.h"
#include "prints/students/qvalstal.h"
#include "shell/numeri.h"

namespace prints::students::filtro {

namespace {

bool tutti(const QString& testo, QChar carattere) {
  for (const QChar c : testo)
    if (c != carattere) return false;
  return true;
}

// Whether one of the slot columns holds the value; a null slot counts as empty. Each slot that
// cannot be read is passed over.
bool inUnoSlot(Verifiche& v, const platform::db::Recordset& sit, const QStringList& colonne,
               const QString& valore) {
  for (const QString& nome : colonne) {
    bool trovato = false;
    v.passo([&] {
      const QString slot = colonna(sit, nome).value_or(QString());
      trovato = !slot.isEmpty() && slot == valore;
    });
    if (v.fermato()) return true;
    if (trovato) return true;
  }
  return false;
}

// The mark test: the student's mark against the chosen one, as text, by the sign.
bool fuoriVoto(const QString& segno, const QString& scelto, const QString& voto) {
  if (segno == QLatin1String("=")) return voto != scelto;
  if (segno == QLatin1String("<")) return voto >= scelto;
  if (segno == QLatin1String(">")) return voto <= scelto;
  if (segno == QLatin1String("<>")) return voto == scelto;
  if (segno == QLatin1String("<=")) return voto > scelto;
  if (segno == QLatin1String(">=")) return voto < scelto;
  return false;
}

}  // namespace

void Filtra_Situazione(QVALSTAL& f, Verifiche& v, int& Salta, QString& Vlc, int& id, int& ok,
                       QString& Id_Corso, int& Flag_Att) {
  platform::db::Recordset& sit = f.Sit;
  const auto chiudiSit = [&] {
    v.passo([&] {
      if (sit.isOpen()) sit.close();
    });
  };
  const auto fuori = [&] {
    chiudiSit();
    Salta = v.fermato() ? 2 : 1;
  };
  // A test that leaves a failing student out; true when the filter ends.
  const auto esclude = [&](const std::function<bool()>& condizione) {
    const bool fallito = v.fallisce(condizione);
    if (v.fermato()) {
      Salta = 2;
      return true;
    }
    if (fallito) fuori();
    return fallito;
  };
  // A test of the frame "Altri Filtri": in substitution mode a failing student is kept, with the
  // value and the field to write; otherwise he is left out. True when the filter ends.
  const auto sostituisce = [&](const std::function<bool()>& condizione, const QString& valore, int campo) {
    const bool fallito = v.fallisce(condizione);
    if (v.fermato()) {
      Salta = 2;
      return true;
    }
    if (!fallito) return false;
    if (f.Sost_Campi.isTicked()) {
      Vlc = valore;
      id = campo;
      Salta = 99;
    } else {
      fuori();
    }
    return true;
  };
  // The second read of the school situation. A student with none (a search of the enrolled or of
  // the lost students) has nothing these selections could match: he is left out.
  // The student here has passed the filter's class and course tests.
  const auto leggi = [&] {
    Leggi_Curricolo_Alunni(f, ok, Id_Corso, Flag_Att, true);
    if (ok == 0) return false;
    fuori();
    return true;
  };

  const QString s1 = f.Arrays.Selezioni_Stampa[1];
  const bool blocco1 = !tutti(pos(s1, 1, 43), QLatin1Char('0')) ||
                       !tutti(pos(s1, 44, 65), QLatin1Char(' ')) || !tutti(pos(s1, 66, 78), QLatin1Char('0'));
  if (blocco1) {
    if (leggi()) return;

    // Enrolment count and private students (the latter always tested in this block).
    const double volte = shell::Valore_Iniziale(pos(s1, 1, 1));
    if (esclude([&] {
          if (volte == 0) return false;
          const std::optional<double> n = numero(sit, QStringLiteral("fi_sit_vltiscr"));
          return n && *n != volte;
        }))
      return;
    if (esclude([&] {
          const std::optional<QString> privato = colonna(sit, QStringLiteral("fs_sit_flg_Priv"));
          return privato && *privato != pos(s1, 2, 2);
        }))
      return;

    // School of origin: province, school order, code.
    struct Provenienza {
      int da;
      int a;
      int inizio;
    };
    for (const Provenienza& p : {Provenienza{3, 4, 0}, Provenienza{5, 6, 2}, Provenienza{7, 16, -1}}) {
      const QString scelto = pos(s1, p.da, p.a);
      if (tutti(scelto, QLatin1Char('0'))) continue;
      if (esclude([&] {
            const std::optional<QString> prov = colonna(sit, QStringLiteral("fs_sit_prov_id"));
            if (!prov) return true;
            return (p.inizio < 0 ? *prov : prov->mid(p.inizio, 2)) != scelto;
          }))
        return;
    }

    // Provided-with, study plan, outcome: the stored code without its blanks.
    struct Codice {
      int da;
      int a;
      const char* colonna;
    };
    for (const Codice& c : {Codice{17, 20, "fs_sit_fdi_id"}, Codice{21, 24, "fs_sit_pstd_id"},
                            Codice{25, 27, "fs_sit_esfin_id"}}) {
      const QString scelto = pos(s1, c.da, c.a);
      if (tutti(scelto, QLatin1Char('0'))) continue;
      if (esclude([&] {
            const std::optional<QString> valore = colonna(sit, QString::fromLatin1(c.colonna));
            return !valore || valore->trimmed() != scelto;
          }))
        return;
    }

    // The mark against the chosen one, by the sign; a student without a mark is left out.
    if (pos(s1, 28, 29) != QLatin1String("00")) {
      if (esclude([&] {
            const std::optional<QString> voto = colonna(sit, QStringLiteral("fs_sit_giud_id"));
            if (!voto) return true;
            return fuoriVoto(pos(s1, 28, 29).trimmed(), pos(s1, 30, 33).trimmed(), voto->trimmed());
          }))
        return;
    }

    // The services of "Altri Filtri": a stored 0 fails, a null passes.
    static const char* const servizi[] = {"fs_sit_flg_ass", "fs_sit_flg_gs",  "fs_sit_flg_me",
                                          "fs_sit_flg_dme", "fs_sit_pre_scu", "fs_sit_post_scu"};
    for (int k = 0; k < 6; ++k) {
      if (pos(s1, 34 + k, 34 + k) != QLatin1String("1")) continue;
      if (sostituisce(
              [&] {
                const std::optional<double> n = numero(sit, QString::fromLatin1(servizi[k]));
                return n && *n == 0;
              },
              QStringLiteral("1"), k + 1))
        return;
    }

    // Group and transport: the stored code exactly as chosen.
    struct Testo {
      int da;
      int a;
      const char* colonna;
      int campo;
    };
    for (const Testo& t : {Testo{44, 46, "fs_sit_gruppo", 7}, Testo{47, 50, "fs_sit_mtra1_id", 8}}) {
      const QString scelto = pos(s1, t.da, t.a).trimmed();
      if (scelto.isEmpty()) continue;
      if (sostituisce(
              [&] {
                const std::optional<QString> valore = colonna(sit, QString::fromLatin1(t.colonna));
                return !valore || *valore != scelto;
              },
              scelto, t.campo))
        return;
    }

    // Optional activity, in one of eight slots filled from the first: in substitution mode the
    // scan stops at the first empty slot, which is the one to write.
    const QString attivita = pos(s1, 51, 60).trimmed();
    if (!attivita.isEmpty()) {
      const bool sostituzione = f.Sost_Campi.isTicked();
      bool trovata = false;
      int libero = 0;
      for (int slot = 1; slot <= 8 && !trovata; ++slot) {
        bool vuoto = false;
        v.passo([&] {
          const QString valore =
              colonna(sit, QStringLiteral("fs_sit_att") + QString::number(slot)).value_or(QString());
          trovata = !valore.isEmpty() && valore == attivita;
          vuoto = valore.isEmpty();
        });
        if (v.fermato()) {
          Salta = 2;
          return;
        }
        if (vuoto && libero == 0) {
          libero = slot;
          if (sostituzione) break;
        }
      }
      if (!trovata) {
        // Every slot taken: there is no field to write the activity into.
        if (sostituzione && libero != 0) {
          Vlc = attivita;
          id = 8 + libero;
          Salta = 99;
        } else {
          fuori();
        }
        return;
      }
    }

    // Weekly timetable: the option is the first three characters of the choice.
    const QString orario = pos(s1, 61, 65).trimmed();
    if (!orario.isEmpty()) {
      if (sostituisce(
              [&] {
                const std::optional<QString> opzione = colonna(sit, QStringLiteral("fs_sit_ose_id"));
                return !opzione || *opzione != orario.left(3);
              },
              orario, 17))
        return;
    }

    // Start of attendance, "dd/mm/yyyy".
    const QString inizio = pos(s1, 66, 75).trimmed();
    if (inizio != QLatin1String("0000000000")) {
      if (sostituisce(
              [&] {
                const std::optional<QString> data = colonna(sit, QStringLiteral("fd_sit_dt_in_fr"));
                return !data || data->left(10) != inizio;
              },
              inizio, 18))
        return;
    }

    // Time fraction.
    const QString frazione = pos(s1, 76, 78).trimmed();
    if (frazione != QLatin1String("000")) {
      if (sostituisce(
              [&] {
                const std::optional<QString> valore = colonna(sit, QStringLiteral("fs_sit_ft_id"));
                return !valore || *valore != frazione;
              },
              frazione, 19))
        return;
    }

    chiudiSit();
    if (v.fermato()) {
      Salta = 2;
      return;
    }
  }

  const QString s2 = f.Arrays.Selezioni_Stampa[2];
  if (s2 == QString(40, QLatin1Char('0'))) return;
  if (leggi()) return;

  // Not insured: a stored 1 fails, a null passes.
  if (pos(s2, 5, 5) == QLatin1String("1")) {
    if (esclude([&] {
          const std::optional<double> n = numero(sit, QStringLiteral("fs_sit_flg_ass"));
          return n && *n == 1;
        }))
      return;
  }

  // Exemption and alternative activity, each in one of three slots.
  struct Slot {
    int da;
    int a;
    QStringList colonne;
  };
  for (const Slot& s : {Slot{8,
                             13,
                             {QStringLiteral("fs_sit_eso_01_id"), QStringLiteral("fs_sit_eso_02_id"),
                              QStringLiteral("fs_sit_eso_03_id")}},
                        Slot{14,
                             19,
                             {QStringLiteral("fs_sit_malt_1"), QStringLiteral("fs_sit_malt_2"),
                              QStringLiteral("fs_sit_malt_3")}}}) {
    const QString scelto = pos(s2, s.da, s.a);
    if (scelto == QLatin1String("000000")) continue;
    const bool trovato = inUnoSlot(v, sit, s.colonne, scelto.trimmed());
    if (v.fermato()) {
      Salta = 2;
      return;
    }
    if (!trovato) {
      fuori();
      return;
    }
  }

  // Compulsory training, contribution situation and exemption, cause of leaving, destination.
  struct Codice {
    int da;
    int a;
    const char* colonna;
  };
  for (const Codice& c :
       {Codice{20, 21, "fs_sit_ofmt_id"}, Codice{22, 25, "fs_sit_stax_id"}, Codice{26, 29, "fs_sit_etax_id"},
        Codice{30, 30, "fs_sit_flg_trasf"}, Codice{31, 40, "fs_sit_sc_trasf"}}) {
    const QString scelto = pos(s2, c.da, c.a);
    if (tutti(scelto, QLatin1Char('0'))) continue;
    if (esclude([&] {
          const std::optional<QString> valore = colonna(sit, QString::fromLatin1(c.colonna));
          return !valore || *valore != scelto;
        }))
      return;
  }
}

}  // namespace prints::students::filtro
