/*
 * Runs the filter's tests and steps under a catch that leads to one handler, and reads columns as
 * text or as numbers. fallisce and passo both hand a caught exception to gestisci, which drops it
 * or asks the user and records a refusal in fermato_. Nothing here halts the run by itself: the
 * caller has to look at fermato().
 */
#include "prints/students/filtro_verifiche.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace prints::students::filtro {

void Verifiche::gestisci(const std::exception& errore) {
  const auto* e = dynamic_cast<const platform::Errore*>(&errore);
  // An exception of another type carries no number, so it is reported under Errore_Interno with
  // its what() text.
  const long n = e != nullptr ? e->numero() : shell::Errore_Interno;
  if (n == platform::codici::ElementoNonTrovato || n == platform::codici::NessunRecordCorrente ||
      n == platform::codici::UsoNonValidoNull)
    return;
  const QString descrizione = e != nullptr ? e->descrizione() : QString::fromUtf8(errore.what());
  const int risposta =
      ambiente_.host().messageBox(shell::Testo_Errore_Sub(QStringLiteral("FiltraSelezioni"), n, descrizione) +
                                      shell::ACapo + QStringLiteral("Prosegui con la elaborazione ?"),
                                  platform::mb::YesNo, QStringLiteral("Filtra"));
  // The flag is only ever raised: a later "Yes" does not undo an earlier "No".
  if (risposta == platform::mb::No) fermato_ = true;
}

bool Verifiche::fallisce(const std::function<bool()>& condizione) {
  try {
    return condizione();
  } catch (const std::exception& e) {
    gestisci(e);
    return true;
  }
}

void Verifiche::passo(const std::function<void()>& azione) {
  try {
    azione();
  } catch (const std::exception& e) {
    gestisci(e);
  }
}

std::optional<QString> colonna(const platform::db::Recordset& rs, const QString& nome) {
  if (rs.isNull(nome)) return std::nullopt;
  return rs.text(nome);
}

std::optional<double> numero(const platform::db::Recordset& rs, const QString& nome) {
  const QVariant v = rs.value(nome);
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const double valore = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return valore;
}

}  // namespace prints::students::filtro
